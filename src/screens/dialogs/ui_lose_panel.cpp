/*
 * Lays out the defeat window, then refreshes its words whenever it is shown. Build stores the
 * references that the other methods use, so it must come first. OnCreate ties the two buttons to
 * the battle manager; OnShow picks the reason and a tip and starts the embers, which OnClose
 * stops.
 */
#include "screens/dialogs/ui_lose_panel.h"

#include "battle/managers/battle_scene_manager.h"
#include "data/gamedata/names.h"
#include "engine/core/random.h"
#include "engine/graphics/animator.h"
#include "engine/text/localisation.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

// The key is "GameTips/0" plus a number from 1, so a tenth tip would be looked up as GameTips/010.
constexpr int kTipCount = 9;

/// Night falls, and the board drops in like a gravestone.
const AnimationSet& Entrance() {
    // Key times are shares of the clip's 0.8 s: the board stays unseen until 0.2, which is 0.16 s,
    // and comes to rest at 0.88, about 0.7 s. "Shade" and "Board" must match the node names in
    // Build.
    static const AnimationSet clips{
        {"Enter",
         0.8f,
         false,
         {{"Shade", Channel::Alpha, {{0, 0}, {0.7f, 1}}},
          {"Board", Channel::Y, {{0, 160}, {0.2f, 160}, {0.55f, -14}, {0.72f, 5}, {0.88f, 0}}},
          {"Board", Channel::Alpha, {{0, 0}, {0.2f, 0}, {0.45f, 1}}}}},
    };
    return clips;
}

ParticleSettings Embers() {
    return {.sprite = LoadSprite("effects/ember"),
            .burst = 50,
            .rate = 36,
            .loop = true,
            .area = {840, 30},
            .lifetime = {2.5f, 5},
            .speed = {70, 240},
            .direction = {65, 115},
            .spin = {-90, 90},
            .size = {16, 44},
            .endScale = 0.4f};
}

// Without a BattleSceneManager there is no isTimeOver to read, so the leader's death is the reason
// given.
std::string_view ReasonTerm() {
    if (!BattleSceneManager::Instance) return GameData::leaderDead;
    return BattleSceneManager::Instance->isTimeOver ? "UI/TimeOver" : "UI/LeaderDead";
}

}  // namespace

void UI_LosePanel::Build(Node& node) {
    auto& self = node.Add<UI_LosePanel>();
    kit::FillScreen(node);
    Node& shade = AddRect(node, "Shade");
    kit::Dimmer(shade);
    kit::Picture(shade, "ui/vignette", Fill(), kit::palette::lacquer.WithAlpha(0.7f));
    self.pa = AddRect(node, "Embers", At(anchor::bottom, {0, -20}, Vec2(0))).Add<ParticleSystem>(Embers());

    Node& board = AddRect(node, "Board", Centred({0, -30}, {680, 470}));
    kit::Panel(board, Fill());
    Node& crest = AddRect(board, "Crest", At(anchor::top, {0, 62}, Vec2(116)));
    kit::Clouds(crest, 1.5f);
    kit::Medallion(crest, "ui/icons/skull", Fill());
    kit::Caption(board, "Outcome/Defeat", At(anchor::top, {0, -52}, {560, 90}),
                 kit::style::title.Sized(68).Coloured(kit::palette::danger));
    self.resultText = kit::Value(board, "Reason", At(anchor::top, {0, -144}, {600, 40}), kit::style::label.Sized(28));

    Node& tip = kit::Card(board, At(anchor::top, {0, -200}, {590, 136}), kit::Surface::Paper);
    kit::Icon(tip, "ui/icons/scroll", At(anchor::left, {18, 2}, Vec2(56)));
    self.gameTipsText = kit::Value(tip, "Tip", Fill(88, 12, 20, 14), kit::style::paperProse.Sized(24).Left());

    // The two buttons are 286 wide with centres at -152 and 152, which leaves 18 between them and
    // spans 590, the width of the tip's card.
    self.gameOverButton =
        kit::IconTextButton(board, "ui/icons/flag", "Outcome/EndRun", At(anchor::bottom, {-152, 38}, {286, 76}));
    self.replayButton = kit::IconTextButton(board, "ui/icons/loop", "Outcome/TryAgain",
                                            At(anchor::bottom, {152, 38}, {286, 76}), kit::Tone::Red);
    self.replayCostText = kit::Value(board, "ReplayCost", At(anchor::bottom, {152, 10}, {286, 28}), kit::style::label);
    self.replayCostText->GetNode().SetActive(false);
    node.Add<Animator>(Entrance(), "Enter");
}

void UI_LosePanel::OnCreate() {
    // The manager is looked up at the click, not here, so the window keeps no pointer to a battle
    // that has since ended.
    kit::Wire(*gameOverButton, [] { BattleManagerBase::Live()->ShowBattleOver(); }, 4, 4);
    kit::Wire(*replayButton, [] { BattleManagerBase::Live()->ReplyLeftScene(); }, 1, 1);
}

void UI_LosePanel::OnShow() {
    UI_WindowBase::OnShow();
    resultText->SetText(Translate(ReasonTerm()));
    gameTipsText->SetText(Translate("GameTips/0" + std::to_string(Rng().Range(1, kTipCount + 1))));
    pa->Play();
}

void UI_LosePanel::OnClose() {
    UI_WindowBase::OnClose();
    // The embers loop, so they would not end by themselves.
    pa->Stop();
}
