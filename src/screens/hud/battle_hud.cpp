/*
 * Builds and updates the parts that the battle displays share. A derived display creates its own
 * parts and `timeBar`, then calls BuildCommon for the rest; the setters rely on both. BeginBattle,
 * called at each show, resets the values, after which the battle's calls change one part at a
 * time.
 */
#include "screens/hud/battle_hud.h"

#include <algorithm>

#include "flow/game/game_manager.h"
#include "screens/hud/hud_parts.h"
#include "screens/kit/kit.h"
#include "screens/overlays.h"

using namespace engine;

namespace {

constexpr float kBuffSize = 56;

// With 3 of 12 seconds left the share is 0.25: the ring is a quarter full and the icon half faded.
// At 9 of 12 the doubled share is capped at 1. A `whole` of zero gives an empty, invisible icon
// instead of a division by zero.
void ShowBuffTime(CanvasGroup& icon, Image& ring, float left, float whole) {
    const float share = whole > 0 ? std::clamp(left / whole, 0.0f, 1.0f) : 0;
    icon.alpha = std::min(share * 2, 1.0f);
    ring.fillAmount = share;
}

/// Gives the ring, whose parent is the whole icon.
Image& BuildBuff(Node& column, std::string_view picture) {
    Node& socket = kit::Picture(column, "ui/socket", Centred({0, 0}, Vec2(kBuffSize))).GetNode();
    // The group sits on the socket, so its alpha fades the picture and the ring together.
    socket.Add<CanvasGroup>();
    hud::PopIn(socket);
    kit::Icon(socket, picture, Fill(10));
    Image& ring = kit::Picture(socket, "ui/ring", Fill(), kit::palette::glow);
    ring.fillMethod = Image::FillMethod::Radial;
    return ring;
}

Node& BuildDangerTips(Node& parent) {
    Node& danger = AddRect(parent, "Danger");
    // Puts the warning behind the parts already added to `parent`, so the red vignette does not
    // cover them.
    danger.SetAsFirstSibling();
    hud::Throb(kit::Picture(danger, "ui/vignette", Fill(), kit::palette::danger.WithAlpha(0.55f)).GetNode());
    Node& line = AddRect(danger, "Line", At(anchor::topLeft, {22, -66}, {230, 30}));
    hud::Throb(kit::Icon(line, "ui/icons/heart", At(anchor::left, {0, 0}, Vec2(32))).GetNode());
    kit::Caption(line, "Hud/LeaderInDanger", Fill(38, 0, 0, 0), kit::style::label.Left());
    return danger;
}

}  // namespace

void BattleHud::BuildCommon(float buffsTop) {
    Node& node = GetNode();
    dangerTips = BuildDangerTips(node);
    killText = kit::KillCounter(node, At(anchor::topRight, {-228, -12}, {116, 46}));
    moneyText = kit::MoneyCounter(node, At(anchor::topRight, {-80, -12}, {142, 46}));
    optionButton =
        kit::PressedByEscape(kit::IconButton(node, "ui/icons/pause", At(anchor::topRight, {-10, -5}, Vec2(64))));

    // The height holds two icons and the gap of 6 between them: 2 * 56 + 6 = 118.
    Node& buffs = AddRect(node, "Buffs", At(anchor::topRight, {-14, -buffsTop}, {kBuffSize, 2 * kBuffSize + 6}));
    buffs.Add<ColumnLayout>(6.0f, anchor::top);
    attUpRing = BuildBuff(buffs, "items/attack_up");
    // Looks one level above the ring, where BuildBuff puts the group; another layer between them
    // would break this.
    attUpTipsCg = attUpRing->GetNode().GetAbove<CanvasGroup>(1);
    magnetRing = BuildBuff(buffs, "items/magnet");
    magnetTipsCg = magnetRing->GetNode().GetAbove<CanvasGroup>(1);

    Node& countdown = kit::Plate(node, At(anchor::top, {0, -58}, {300, 46}));
    hud::PopIn(countdown);
    // The right inset of 76 keeps the caption clear of the seconds, which take 60 units and stand
    // 14 from the edge.
    kit::Caption(countdown, "Hud/GatherCoins", Fill(16, 6, 76, 8), kit::style::label);
    winDelayTimeText = kit::Value(countdown, "Seconds", At(anchor::right, {-14, 1}, {60, 34}),
                                  kit::style::number.Coloured(kit::palette::gold));
    winDelayGo = countdown;
}

void BattleHud::OnCreate() {
    optionButton->onClick.AddListener([] { GameManager::Instance->OpenPausePanel(); });
}

void BattleHud::OnShow() {
    UI_WindowBase::OnShow();
    // Paired with the call in OnClose, so the bottom tips are lowered only while a battle display
    // is up.
    LowerBottomTips(true);
}

void BattleHud::OnClose() {
    UI_WindowBase::OnClose();
    LowerBottomTips(false);
}

void BattleHud::LvTimeSet(float pro, float max) {
    // `max` must not be zero. BeginBattle passes 1 and 1 to start with a full bar.
    timeBar->SetValue(pro / max);
}

void BattleHud::KillSet(int killCount) {
    killText->SetText(std::to_string(killCount));
}

void BattleHud::GoldSet(int money) {
    moneyText->SetText(std::to_string(money));
}

void BattleHud::SetAttUpUi(float pro, float allTime) {
    ShowBuffTime(*attUpTipsCg, *attUpRing, pro, allTime);
}

void BattleHud::SetMagnetUi(float pro, float allTime) {
    ShowBuffTime(*magnetTipsCg, *magnetRing, pro, allTime);
}

void BattleHud::OpenCloseAttUpUi(bool isOpen) {
    // Switches the whole socket, so opening it also plays its PopIn clip.
    attUpTipsCg->GetNode().SetActive(isOpen);
}

void BattleHud::OpenCloseMagnetUi(bool isOpen) {
    magnetTipsCg->GetNode().SetActive(isOpen);
}

void BattleHud::WinDelayTimeTextSet(float timePro) {
    // Each call shows the countdown, so no separate opening call is needed; BeginBattle hides it
    // for the next battle.
    winDelayGo->SetActive(true);
    hud::ShowSeconds(*winDelayTimeText, timePro);
}

void BattleHud::DangerTipsSet(int pro, int max) {
    // Compares as floats, so an odd maximum is halved exactly: of 5 health, 2 warns and 3 does
    // not. Exactly half does not warn.
    dangerTips->SetActive(static_cast<float>(max) * 0.5f > static_cast<float>(pro));
}
