#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_window_base.h"
#include "screens/prep/ui_battle_ready_ava_pre.h"
#include "screens/prep/ui_gaming_buy_panel_pre.h"
#include "screens/prep/ui_lv_pro_pre.h"

struct BattleBuyConfig;
class BattleReadyManager;

/// The screen between two levels: where the run stands, the boosts on offer, and the ways on.
class UI_BattleReadyPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 0};
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    void CoinSet();
    /// Shows the levels of the six boosts.
    void BuyLvUpdate();
    /// Ends the offer for good, and makes the boost that was picked part of the run.
    void CloseAllChooseButton();

    engine::Ref<engine::Label> hpMaxAddLv;
    engine::Ref<engine::Label> moveSpeedUpLv;
    engine::Ref<engine::Label> shieldAddLv;
    engine::Ref<engine::Label> attUpLv;
    engine::Ref<engine::Label> attCdUpLv;
    engine::Ref<engine::Label> recordPointAddLv;
    engine::Ref<engine::Image> bgIma;
    /// Opens the shop.
    engine::Ref<engine::Button> baseCityButton;
    engine::Ref<engine::Button> startGameButton;
    engine::Ref<engine::Node> jumpGo;
    engine::Ref<engine::Button> jumpLvButton;
    /// The lock on the jump button.
    engine::Ref<engine::Node> jumpLvTipsGo;
    /// Opens the pause window.
    engine::Ref<engine::Button> optionButton;
    engine::Ref<engine::Label> coinText;
    engine::Ref<engine::Label> lvText;
    /// The kills of all runs.
    engine::Ref<engine::Label> killCountThisGameText;
    /// The offer with its heading, and the parent of its cards.
    engine::Ref<engine::Node> offerGo;
    engine::Ref<engine::Node> buyPanelTran;
    std::vector<engine::Ref<UI_GamingBuyPanelPre>> buyPanelList;
    engine::Ref<engine::Node> lvProTran;
    std::vector<engine::Ref<UI_LvProPre>> lvProList;
    engine::Ref<engine::Node> UI_BattleReadyAvaPreTran;
    std::vector<engine::Ref<UI_BattleReadyAvaPre>> UI_BattleReadyAvaPreList;
    /// The notice and the omens of a survival level.
    engine::Ref<engine::Node> vampireGo;
    engine::Ref<engine::Node> vampireBgGo;
    engine::Ref<engine::Node> lastLvTipsGo;
    engine::Ref<BattleReadyManager> brm;
    const BattleBuyConfig* bbc = nullptr;

    // Never shown: jumps and offers are free, and a run has no rank before it ends.
    engine::Ref<engine::Node> jumpLvTextGo;
    engine::Ref<engine::Label> jumpLvCostText;
    engine::Ref<engine::Label> refreshCostText;
    engine::Ref<engine::Label> killCountHistoryRankingText;

private:
    void ShowTrack();
    void Jump();
};
