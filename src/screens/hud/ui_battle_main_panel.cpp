/*
 * Runs the display of a battle fought under BattleSceneManager: time, progress towards the goal,
 * record points and the attack sign. Build lays out its own parts and then the common ones. OnShow
 * takes the manager, resets the values through BeginBattle and makes a marker for each record
 * point. From then on the setters change single parts, and OnClose gives the markers back.
 */
#include "screens/hud/ui_battle_main_panel.h"

#include "battle/managers/battle_scene_manager.h"
#include "battle/spawn/pooled_children.h"
#include "screens/hud/hud_parts.h"
#include "screens/hud/ui_record_point_pre.h"
#include "screens/item_list.h"
#include "screens/kit/kit.h"
#include "screens/overlays.h"

using namespace engine;

void UI_BattleMainPanel::Build(Node& node) {
    auto& self = node.Add<UI_BattleMainPanel>();
    kit::FillScreen(node);

    // The warning stands in the half of the trough that is empty by the time it appears.
    Node& clock = hud::MedallionStrip(node, "ui/icons/hourglass", At(anchor::topLeft, {36, -12}, {240, 46}));
    self.timeBar = kit::Gauge(clock, Fill(32, 11, 14, 12), kit::palette::ice);
    self.timeOverText =
        kit::Value(clock, "TimeLeft", At(anchor::right, {-22, 1}, {84, 40}), kit::style::number.Sized(30).Right());

    // The width starts at 0, as the number of markers is known only at a show; FitRecordPointTray
    // sets it.
    self.recordPointTran = kit::Plate(node, At(anchor::top, {0, -52}, {0, 40}));
    self.recordPointTran->Add<RowLayout>();

    Node& goal = hud::GoalStrip(node, "ui/icons/sprout");
    self.lvProBar = kit::Gauge(goal, Fill(34, 11, 14, 12), kit::palette::grass);
    self.leftEnemyCountText = kit::Value(goal, "Reclaimed", Fill(34, 8, 14, 9), kit::style::number.Sized(24));

    // Both signs share this spot, and AttSignSet keeps exactly one of them active.
    const Placement sign = At(anchor::topRight, {0, -120}, {84, 126});
    self.canAttGo = kit::Icon(node, "ui/attack_on", sign).GetNode();
    self.notAttGo = kit::Icon(node, "ui/attack_off", sign).GetNode();

    // The sign ends 120 + 126 = 246 below the top edge, so the buffs start 10 beneath it. This
    // call comes last so that the danger warning goes behind all the parts above.
    self.BuildCommon(256);
}

void UI_BattleMainPanel::OnCreate() {
    BattleHud::OnCreate();
    // The base class has already given the button its action, so only sounds are added.
    kit::WireSounds(*optionButton, 0, 0);
}

void UI_BattleMainPanel::OnShow() {
    BattleHud::OnShow();
    // Below the counters, on the wall that the camera keeps in view above the ground.
    PlaceMusicBanner(anchor::topRight, {-80, -62});
    // Must be set before RecordPointSet, which reads it, and must not be null, as it is used at
    // once.
    bsm = BattleSceneManager::Instance;
    BeginBattle(*bsm);
    AttSignSet(bsm->isCanAttack);

    // Clears markers of an earlier show first: RecordPointSet counts by position in the list, so
    // leftovers would shift the result.
    UnInitAll(recordPointList);
    for (int i = 0; i < bsm->hasRecordPointMax; ++i) TakeItem(recordPointList, *recordPointTran).Init();
    FitRecordPointTray(bsm->hasRecordPointMax);
    RecordPointSet();
    timeOverText->GetNode().SetActive(false);
}

void UI_BattleMainPanel::OnClose() {
    BattleHud::OnClose();
    UnInitAll(recordPointList);
}

void UI_BattleMainPanel::AttSignSet(bool isCanAtt) {
    canAttGo->SetActive(isCanAtt);
    notAttGo->SetActive(!isCanAtt);
}

void UI_BattleMainPanel::RecordPointSet() {
    int place = 0;
    // The first `hasRecordPoint` markers are filled: with 2 of 5, places 0 and 1 are on and the
    // rest are off.
    for (const auto& marker : recordPointList) marker->SetHas(place++ < bsm->hasRecordPoint);
}

void UI_BattleMainPanel::RecordPointFlash(bool isFlash) {
    for (const auto& marker : recordPointList) marker->SetFlash(isFlash);
}

void UI_BattleMainPanel::LvBarSet(int killCount, int needKill) {
    // `needKill` must not be zero. The casts keep the fraction, so 30 of 120 gives 0.25 where
    // whole numbers would give 0.
    lvProBar->SetValue(static_cast<float>(killCount) / static_cast<float>(needKill));
    kit::ShowProgress(*leftEnemyCountText, killCount, needKill);
}

void UI_BattleMainPanel::TimeOverTextSet(float pro, Color color) {
    // OnShow hides the text, so the first call in a battle brings it up.
    timeOverText->GetNode().SetActive(true);
    hud::ShowSeconds(*timeOverText, pro);
    timeOverText->color = color;
    // Pure red sinks into the dark trough without a light rim.
    timeOverText->style.outlineColor = color == colors::red ? kit::palette::white : kit::palette::ink;
}

void UI_BattleMainPanel::FitRecordPointTray(int count) {
    constexpr float rims = 32;
    // Only the width changes. The 32 units are added once for both ends together, so they remain
    // even with no markers.
    recordPointTran->Get<UiRect>()->size.x = static_cast<float>(count) * UI_RecordPointPre::kSize + rims;
}
