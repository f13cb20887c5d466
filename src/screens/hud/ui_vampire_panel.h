#pragma once

#include "screens/hud/battle_hud.h"

class VampireBattleManager;

/// The display of the survival battle: the time in seconds, an opening banner, and a mark once the boss is dead.
class UI_VampirePanel : public BattleHud {
public:
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    void LvTimeSet(float pro, float max) override;
    void KillBossSet(bool isKilled);
    /// Holds the banner that says how to win for a moment of game time, and fades it out.
    void WinConditionSet();

    engine::Ref<engine::Label> timeText;
    /// Never shown: no level announces a boss.
    engine::Ref<engine::CanvasGroup> bossTips;
    engine::Ref<engine::CanvasGroup> winCondition;
    engine::Ref<engine::Node> killBossGo;
    engine::Ref<VampireBattleManager> vsm;
};
