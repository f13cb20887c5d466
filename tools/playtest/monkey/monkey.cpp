/*
 * Plays the game frame by frame with random input until the frames run out or something throws. A
 * frame may restart the game, then acts through Paws and Thumb, then steps the world, checks the
 * invariants and notes new scenes and windows. The notes feed back: a new scene decides whether
 * the monkey is patient and whether it steers, and an ending not yet seen makes later restarts
 * head for it. Restarts, steps and input draw on one seeded Dice, so an added or moved roll
 * changes what a seed plays from there on.
 */
#include "monkey/monkey.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/managers/battle_manager_base.h"
#include "data/config/lv_config.h"
#include "data/gamedata/names.h"
#include "data/resources/rescoures_manager.h"
#include "driver/game_driver.h"
#include "driver/invariants.h"
#include "driver/open_windows.h"
#include "engine/core/scenes.h"
#include "engine/time/clock.h"
#include "monkey/paws.h"
#include "monkey/roaming.h"
#include "player/prepared_save.h"
#include "player/thumb.h"
#include "screens/dialogs/ui_pause_panel.h"
#include "screens/hud/battle_hud.h"
#include "screens/menu/ui_main_menu_panel.h"
#include "screens/prep/ui_battle_ready_panel.h"

using namespace engine;

namespace {

constexpr std::array kScenes{GameData::sceneName_Logo,          GameData::sceneName_MainMenu,
                             GameData::sceneName_BattleReady,   GameData::sceneName_Battle,
                             GameData::sceneName_BattleVampire, GameData::sceneName_End,
                             GameData::sceneName_AudioPlay};
/// A run of this many frames has to reach every scene.
constexpr int kLongRun = 30000;
/// Frames from one start of the game to the next.
constexpr int kShortestStay = 1000;
constexpr int kLongestStay = 6000;
/// No scene holds a player who presses everything for this many seconds.
constexpr double kStuckSeconds = 600;
/// The most that the real-time loop hands to a step.
constexpr float kLongestFrame = 0.05f;

// The last open window is the one in front. Null when none is open, or when the one in front is of
// another type, even if a Window lies behind it.
template <class Window>
Window* InFront() {
    const auto windows = OpenWindows();
    return windows.empty() ? nullptr : dynamic_cast<Window*>(windows.back());
}

class Monkey {
public:
    Monkey(GameDriver& driver, std::uint64_t seed) : game(driver), dice(seed) {}

    void Play(int frames) {
        for (frame = 0; frame < frames; ++frame) {
            try {
                if (IsTimeToRestart()) Restart();
                Act();
                Step();
            } catch (const std::exception& error) {
                const std::string scene = World::Exists() ? SceneList().Active().Name() : "no scene";
                throw std::runtime_error(fmt::format("frame {}, in {}: {}", frame, scene, error.what()));
            }
        }
    }

    void Report() const {
        for (const auto& [name, count] : visits) fmt::print("{:6} {}\n", count, name);
        for (const std::string_view scene : kScenes) {
            // After a full Play, `frame` equals the frames asked for: the default of 50000 is held
            // to this, a run of 5000 is not.
            if (frame >= kLongRun && !HasSeen(scene)) throw std::runtime_error(fmt::format("never reached {}", scene));
        }
    }

private:
    bool HasSeen(std::string_view scene) const { return visits.contains(std::string(scene)); }

    static bool IsFighting() {
        const BattleManagerBase* battle = BattleManagerBase::Live();
        return battle && !battle->isOver;
    }

    /// The last frames of a battle, which chance alone would hardly ever pause in.
    static bool IsAboutToEnd() {
        const BattleManagerBase* battle = BattleManagerBase::Live();
        // Two of the longest steps, 0.1 seconds, so that no single step can jump past the whole
        // span.
        return IsFighting() && (battle->isWin ? battle->winTimePro : battle->lvTimePro) < 2 * kLongestFrame;
    }

    bool IsTimeToRestart() const {
        if (!World::Exists() || World::Current().QuitRequested()) return true;
        // Patience outlasts `restartFrame` only in a live battle or in the ending; elsewhere the
        // restart comes on time. A missing world or a request to quit, above, overrides it.
        return frame >= restartFrame && !(isPatient && (IsFighting() || scene == GameData::sceneName_End));
    }

    /// Closes the game wherever it stands, and starts it on the save that this leaves or on a prepared one.
    void Restart() {
        const bool isFirst = !World::Exists();
        const std::optional<PreparedSave> save = isFirst ? PreparedSave() : ChooseSave();
        if (!isFirst) {
            // Released while the old world still stands, so that no finger or key is counted as
            // held in the next one.
            paws.LetGo();
            thumb.Lift();
        }
        game.settings.seed = static_cast<std::uint64_t>(dice.Range(0, 1 << 30));
        game.settings.locale = dice.OneIn(2) ? "zh_CN" : "en_US";
        game.settings.audio = dice.OneIn(6) ? AudioOutput::Loopback : AudioOutput::Silent;
        save ? StartFrom(game, *save) : game.Start();
        // Made anew right after each start, since it takes the listeners that it finds in the logo
        // scene as the lasting ones.
        invariants.emplace();
        isDrawn = isFirst || dice.OneIn(3);
        restartFrame = frame + (seeksEnding ? kLongestStay : dice.Range(kShortestStay, kLongestStay));
        // An empty name matches no scene, so even a restart out of the logo scene is noted as a
        // new visit.
        scene.clear();
        windows.clear();
    }

    std::optional<PreparedSave> ChooseSave() {
        const int levels = static_cast<int>(RescouresManager::GetConfig<LvConfig>()->dic.size());
        // Chance alone would seldom get through the last battle.
        seeksEnding = dice.OneIn(12) || (frame > kLongRun / 3 && !HasSeen(GameData::sceneName_End));
        if (seeksEnding) return PreparedSave{.progress = 1, .level = levels, .isHardy = true};
        // An empty optional goes on from the save that the last start left. When the ending is not
        // sought, that has a chance of 1 in 4, a default save 3 in 32, and a random one 21 in 32.
        if (dice.OneIn(4)) return {};
        if (dice.OneIn(8)) return PreparedSave();
        return PreparedSave{.progress = dice.OneIn(2) ? 1 : dice.Range(0.1f, 1.0f),
                            .level = dice.Range(0, levels + 1),
                            .difficulty = dice.Range(1, 6),
                            .isHardy = dice.OneIn(4),
                            .knowsTutorials = !dice.OneIn(4)};
    }

    void Act() {
        if (dice.OneIn(400)) World::Current().Resize({dice.Range(480, 1700), dice.Range(270, 1000)});
        if (dice.OneIn(120)) framesPerFiddle = dice.Pick(kTempos);
        IsFighting() && isSteering ? thumb.Push(RoamingDirection()) : thumb.Lift();

        if (const auto* hud = InFront<BattleHud>(); hud && IsAboutToEnd() && dice.OneIn(2))
            paws.Tap(*hud->optionButton);
        // Random clicks could leave the battle, so a patient monkey does not get to Fiddle while
        // it fights.
        if (IsFighting() && isPatient) {
            FightOn();
        } else if (const Button* onward = OnwardButton(); onward && dice.OneIn(seeksEnding ? 1 : 150)) {
            paws.Tap(*onward);
        } else if (dice.OneIn(InFront<BattleHud>() ? framesPerFiddle * 30 : framesPerFiddle)) {
            // At the slowest tempo of 20 the roll succeeds in one frame of 20, and in one of 600
            // with the battle HUD in front.
            paws.Fiddle();
        }
        // After the choices, so that a press of 0 frames goes down and up before the same step of
        // the world.
        paws.Advance();
    }

    /// Only what cannot end the battle: keys, and pauses.
    void FightOn() {
        if (dice.OneIn(100)) paws.HitKey();
        if (const auto* hud = InFront<BattleHud>(); hud && dice.OneIn(500)) paws.Tap(*hud->optionButton);
        if (const auto* pause = InFront<UI_PausePanel>(); pause && dice.OneIn(10)) paws.Tap(*pause->closeButton);
    }

    /// The button in front that leads towards a battle, if there is one.
    static const Button* OnwardButton() {
        const Button* button = nullptr;
        if (const auto* menu = InFront<UI_MainMenuPanel>()) button = menu->newGameButton;
        if (const auto* camp = InFront<UI_BattleReadyPanel>()) button = camp->startGameButton;
        return button && GameDriver::CanClick(*button) ? button : nullptr;
    }

    void Step() {
        World::Current().Step(dice.OneIn(3) ? kLongestFrame : dice.Range(0.001f, kLongestFrame));
        if (isDrawn && dice.OneIn(200)) game.Draw();
        invariants->Check();
        if (!game.errors.empty() || !game.warnings.empty()) throw std::runtime_error("the game has complained");
        // Before the check for being stuck, as a new scene has to reset `sceneStart` first.
        NoteVisits();
        if (Time().unscaledNow - sceneStart > kStuckSeconds) throw std::runtime_error("stuck");
    }

    void NoteVisits() {
        if (scene != SceneList().Active().Name()) {
            scene = SceneList().Active().Name();
            ++visits[scene];
            sceneStart = Time().unscaledNow;
            if (scene == GameData::sceneName_End) seeksEnding = false;
            isPatient = seeksEnding || scene == GameData::sceneName_End || dice.OneIn(3);
            isSteering = !dice.OneIn(4);
            // A drag begun earlier would otherwise run on into a battle that is to be left alone.
            if (isPatient) paws.LetGo();
        }
        const std::vector<VelkFrame::UI_WindowBase*> open = OpenWindows();
        for (const auto* window : open) {
            // Counts a window only in the frame in which it appears: one that stays for 300 frames
            // counts once, one that closes and opens again counts twice.
            if (std::ranges::count(windows, window) == 0) ++visits[window->GetNode().name];
        }
        windows.assign(open.begin(), open.end());
    }

    static constexpr std::array kTempos{1, 3, 8, 20};

    GameDriver& game;
    Dice dice;
    Paws paws{dice};
    Thumb thumb;
    std::optional<Invariants> invariants;

    int frame = 0;
    // Zero, so that the first frame starts the game, which also fills `invariants` before Step
    // uses it.
    int restartFrame = 0;
    int framesPerFiddle = kTempos.back();
    /// Not every start is drawn: loading the pictures costs more than all its frames.
    bool isDrawn = false;
    /// Goes straight for the last battle, and sees it through.
    bool seeksEnding = false;
    /// In this scene it lets the battle come to its end.
    bool isPatient = false;
    bool isSteering = false;

    std::string scene;
    double sceneStart = 0;
    std::vector<Ref<VelkFrame::UI_WindowBase>> windows;
    /// Of scenes and windows, by name.
    std::map<std::string, int> visits;
};

}  // namespace

void LetMonkeyPlay(GameDriver& game, const MonkeyOptions& options) {
    Monkey monkey(game, options.seed);
    monkey.Play(options.frames);
    monkey.Report();
}
