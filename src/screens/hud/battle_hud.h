#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/ui/ui_window_base.h"

/// What the displays of both kinds of battle show: time, kills, money, buffs, the leader's danger and the win
/// countdown. The battle drives it through the setters, none of which allocates.
class BattleHud : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 0};

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    /// `pro` seconds of `max` are left.
    virtual void LvTimeSet(float pro, float max);
    void KillSet(int killCount);
    void GoldSet(int money);
    /// A buff's icon fades over the second half of its time; `pro` seconds of `allTime` are left.
    void SetAttUpUi(float pro, float allTime);
    void SetMagnetUi(float pro, float allTime);
    void OpenCloseAttUpUi(bool isOpen);
    void OpenCloseMagnetUi(bool isOpen);
    void WinDelayTimeTextSet(float timePro);
    /// Warns while the leader has less than half of `max` health.
    void DangerTipsSet(int pro, int max);

    engine::Ref<engine::Slider> timeBar;
    engine::Ref<engine::Label> moneyText;
    engine::Ref<engine::Label> killText;
    engine::Ref<engine::CanvasGroup> attUpTipsCg;
    engine::Ref<engine::CanvasGroup> magnetTipsCg;
    engine::Ref<engine::Button> optionButton;
    engine::Ref<engine::Node> winDelayGo;
    engine::Ref<engine::Label> winDelayTimeText;
    engine::Ref<engine::Node> dangerTips;

protected:
    /// Adds the parts that both displays have in the same place; `timeBar` is left to each. The buffs' icons start
    /// `buffsTop` below the top edge.
    void BuildCommon(float buffsTop);
    /// Takes the opening values from a battle's manager, and leaves nothing of the last battle showing.
    void BeginBattle(const auto& battle) {
        dangerTips->SetActive(false);
        winDelayGo->SetActive(false);
        LvTimeSet(1, 1);
        KillSet(battle.killCountThisGame);
        GoldSet(battle.money);
        SetAttUpUi(battle.attUpIngTimePro, battle.attBuffTime);
        SetMagnetUi(battle.magnetBuffTimePro, battle.magnetBuffTime);
        OpenCloseAttUpUi(battle.isAttUpIng);
        OpenCloseMagnetUi(battle.isMagnetIng);
    }

private:
    /// The rings around the buffs' icons, which run down with their time.
    engine::Ref<engine::Image> attUpRing;
    engine::Ref<engine::Image> magnetRing;
};
