#pragma once

#include <vector>

#include "screens/hud/battle_hud.h"

class BattleSceneManager;
class UI_RecordPointPre;

/// The display of the standard battle: adds the land reclaimed, the record points and whether the band may attack.
class UI_BattleMainPanel : public BattleHud {
public:
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    void AttSignSet(bool isCanAtt);
    /// Fills one marker for each record point that the manager holds.
    void RecordPointSet();
    void RecordPointFlash(bool isFlash);
    /// `killCount` cells of `needKill` are reclaimed.
    void LvBarSet(int killCount, int needKill);
    /// Shows the seconds left, as a warning.
    void TimeOverTextSet(float pro, engine::Color color);

    engine::Ref<engine::Slider> lvProBar;
    engine::Ref<engine::Label> leftEnemyCountText;
    engine::Ref<engine::Label> timeOverText;
    engine::Ref<engine::Node> canAttGo;
    engine::Ref<engine::Node> notAttGo;
    engine::Ref<engine::Node> recordPointTran;
    std::vector<engine::Ref<UI_RecordPointPre>> recordPointList;
    engine::Ref<BattleSceneManager> bsm;

private:
    /// Sizes the markers' tray to hold `count` of them.
    void FitRecordPointTray(int count);
};
