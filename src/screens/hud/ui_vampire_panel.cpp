/*
 * Lays out the survival battle's display and resets it whenever it is shown. Build creates the
 * parts and keeps references to those that change later. OnShow runs the base class first, then
 * fetches the battle manager and clears the boss mark before it starts the opening banner. Time
 * updates pass through LvTimeSet, which lets the base class handle them and then writes the
 * seconds.
 */
#include "screens/hud/ui_vampire_panel.h"

#include "battle/managers/vampire_battle_manager.h"
#include "flow/sound/audio_manager.h"
#include "screens/hud/hud_parts.h"
#include "screens/kit/kit.h"
#include "screens/overlays.h"

using namespace engine;

namespace {

constexpr float kBannerHoldSeconds = 3;
constexpr float kBannerFadeSeconds = 1;

// `top` is a distance down from the screen's top edge, negated because y grows upwards. The canvas
// group lets the plate and its caption fade as one.
CanvasGroup& BuildBanner(Node& parent, std::string_view term, float top) {
    Node& banner = kit::Plate(parent, At(anchor::top, {0, -top}, {420, 54}));
    kit::Caption(banner, term, Fill(20, 8, 20, 10), kit::style::heading.Coloured(kit::palette::glow));
    return banner.Add<CanvasGroup>();
}

}  // namespace

void UI_VampirePanel::Build(Node& node) {
    auto& self = node.Add<UI_VampirePanel>();
    kit::FillScreen(node);

    Node& goal = hud::GoalStrip(node, "ui/icons/hourglass");
    self.timeBar = kit::Gauge(goal, Fill(34, 11, 80, 12), kit::palette::ice);
    self.timeText = kit::Value(goal, "TimeLeft", At(anchor::right, {-12, 1}, {66, 36}));

    Node& trophy = hud::MedallionStrip(node, "ui/icons/skull", At(anchor::topLeft, {36, -12}, {200, 46}));
    kit::Caption(trophy, "Hud/BossSlain", Fill(34, 6, 14, 8), kit::style::label.Coloured(kit::palette::gold));
    hud::PopIn(trophy);
    self.killBossGo = trophy;

    self.winCondition = BuildBanner(node, "Hud/Survive", 72);
    self.bossTips = BuildBanner(node, "Hud/BossComes", 130);
    self.BuildCommon(140);
}

void UI_VampirePanel::OnCreate() {
    BattleHud::OnCreate();
    AudioManager::Instance->MouseClickAudioEventAdd(*optionButton, 0);
}

void UI_VampirePanel::OnShow() {
    BattleHud::OnShow();
    // The arena is larger than the screen, so the banner keeps to the top bar, where the clock leaves room.
    PlaceMusicBanner(anchor::topLeft, {10, -12});
    vsm = VampireBattleManager::Instance;
    BeginBattle(*vsm);
    KillBossSet(false);
    WinConditionSet();
}

void UI_VampirePanel::OnClose() {
    BattleHud::OnClose();
    // The running tween may have a callback that uses this panel, so it must not outlive the
    // display.
    KillTweens(*winCondition);
}

void UI_VampirePanel::LvTimeSet(float pro, float max) {
    BattleHud::LvTimeSet(pro, max);
    hud::ShowSeconds(*timeText, pro);
}

void UI_VampirePanel::KillBossSet(bool isKilled) {
    killBossGo->SetActive(isKilled);
}

void UI_VampirePanel::WinConditionSet() {
    winCondition->alpha = 1;
    // Fading from 1 to 1 changes nothing on screen and serves as a 3 second wait. The real fade
    // then takes 1 second, so the banner is gone after 4.
    TweenFade(*winCondition, 1, kBannerHoldSeconds).OnComplete([this] {
        TweenFade(*winCondition, 0, kBannerFadeSeconds);
    });
    bossTips->alpha = 0;
}
