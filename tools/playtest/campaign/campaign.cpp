/*
 * Drives whole runs of the game, from the main menu through camps and battles to the ending, and
 * prints the results as JSON lines. `PlayCampaign` seeds and starts the game, then hands over to
 * `Campaign`, whose loop repeats camp and battle until an ending, a stop condition or too many
 * losses. Exceptions from any stage end the campaign but not the summary.
 */
#include "campaign/campaign.h"

#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>

#include "campaign/battle.h"
#include "campaign/camp.h"
#include "driver/game_driver.h"
#include "engine/ui/control.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/end_manager.h"
#include "player/patience.h"
#include "screens/dialogs/ui_game_over_panel.h"
#include "screens/menu/ui_choose_first_hero_button.h"
#include "screens/menu/ui_choose_first_hero_panel.h"
#include "screens/menu/ui_main_menu_panel.h"
#include "screens/scenepanels/ui_end_panel.h"

namespace {

// Counts losses in a row; a win sets the count back to 0.
constexpr int kMostTries = 12;

/// One sitting at the game.
class Campaign {
public:
    // The seed is inverted because the game itself gets `options.seed`; the same number would give
    // both the same starting seed. `options` is kept by reference and must outlive the campaign.
    Campaign(GameDriver& driver, const CampaignOptions& chosen) : game(driver), options(chosen), random(~chosen.seed) {}

    /// Whether every run reached its ending.
    bool Play() {
        for (int run = 0; run < options.runs && !hasPlayedEnough; ++run) {
            LeaveMainMenu();
            if (!PlayLevels()) return false;
            WatchEnding();
        }
        return true;
    }

    int Battles() const { return battles; }

private:
    /// Goes on with a saved run, or begins one at the highest open difficulty.
    void LeaveMainMenu() {
        const auto& menu = WaitFor<UI_MainMenuPanel>(game);
        const GameManager& records = *GameManager::Instance;
        // A saved run keeps its difficulty and heroes, so neither is chosen again.
        if (!records.thisGameGZ.isNew) return Press(game, *menu.newGameButton);
        // One press for each step up: from difficulty 1 with 3 open, the button is pressed twice.
        for (int shown = records.thisGameGZ.hardLv; shown < records.allGameGz.hardMaxLvOpen; ++shown) {
            Press(game, *menu.hardAddButton);
        }
        Press(game, *menu.newGameButton);
        ChooseFirstHero();
    }

    void ChooseFirstHero() {
        std::vector<const UI_ChooseFirstHeroButton*> open;
        for (const auto& [kind, card] : WaitFor<UI_ChooseFirstHeroPanel>(game).chooseHeroDic) {
            if (card->isOpen) open.push_back(card);
        }
        if (open.empty()) throw std::runtime_error("stuck without a first hero to choose");
        Press(game, *open[static_cast<std::size_t>(random.Range(0, static_cast<int>(open.size())))]->thisButton);
    }

    /// Whether it got to the ending.
    bool PlayLevels() {
        for (int losses = 0; losses < kMostTries && !hasPlayedEnough;) {
            PrepareForBattle(game, !options.noShop);
            const BattleReport report = PlayBattle(game, random, options.idle);
            Print(report);
            // An idle campaign stops after a single battle. With a level limit, only a win counts,
            // at that level or beyond.
            hasPlayedEnough = options.idle || (report.won && options.levels && report.level >= *options.levels);
            // Checked before the loop condition, so an ending still counts when the same battle
            // met a stop condition. Stopping without an ending returns false, and the summary then
            // says `"ending": false`.
            if (EndManager::Instance) return true;
            losses = report.won ? 0 : losses + 1;
        }
        return false;
    }

    /// Stays until the main menu, which saves what the run has opened.
    void WatchEnding() {
        Press(game, *EndManager::Instance->endPanel->settlementButton);
        Press(game, *WaitFor<UI_GameOverPanel>(game).yesButton);
        WaitFor<UI_MainMenuPanel>(game);
    }

    void Print(const BattleReport& report) {
        ++battles;
        // Doubled braces print as single ones, and fmt writes the booleans as `true` and `false`,
        // which keeps the line valid JSON.
        fmt::print(R"({{"level": {}, "difficulty": {}, "survival": {}, "won": {}, "seconds": {:.1f}, "kills": {}, )"
                   R"("money": {}}})"
                   "\n",
                   report.level, report.difficulty, report.survival, report.won, report.seconds, report.kills,
                   report.money);
        // Flushed at once, so that finished battles are on record even if the process dies later.
        std::fflush(stdout);
    }

    GameDriver& game;
    const CampaignOptions& options;
    /// The player's own whims, so that it never draws from the game's numbers.
    engine::Random random;
    int battles = 0;
    bool hasPlayedEnough = false;
};

}  // namespace

void PlayCampaign(GameDriver& game, const CampaignOptions& options) {
    game.settings.seed = options.seed;
    // Declared outside the `try`, so that the battles fought before an exception can still be
    // counted.
    Campaign campaign(game, options);
    bool ending = false;
    try {
        game.Start();
        ending = campaign.Play();
    } catch (const std::exception& error) {
        game.errors.emplace_back(error.what());
    }
    fmt::print("{{\"ending\": {}, \"battles\": {}, \"errors\": {}}}\n", ending, campaign.Battles(), game.errors.size());
}
