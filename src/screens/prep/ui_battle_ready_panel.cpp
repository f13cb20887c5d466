/*
 * Fills the window between levels from `BattleReadyManager` and sends its buttons' clicks back
 * there. `OnShow` fetches the manager and the boost prices' config before anything else reads
 * them, then takes items for the offer, the band and the track, which `OnClose` gives back. The
 * purchases themselves are left to the manager.
 */
#include "screens/prep/ui_battle_ready_panel.h"

#include "battle/spawn/pooled_children.h"
#include "data/config/lv_config.h"
#include "data/gamedata/names.h"
#include "data/resources/rescoures_manager.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/battle_ready_manager.h"
#include "screens/item_list.h"
#include "screens/kit/text.h"
#include "screens/kit/wiring.h"
#include "screens/overlays.h"
#include "screens/prep/boost_slots.h"
#include "screens/tips.h"

using namespace engine;

// `brm` is still empty here. The lambdas read it when clicked, by which time `OnShow` has set it.
void UI_BattleReadyPanel::OnCreate() {
    kit::Wire(*startGameButton, [this] { brm->StartGame(); }, 4, 4);
    kit::Wire(*jumpLvButton, [this] { Jump(); }, 1, 1);
    kit::Wire(*optionButton, [] { GameManager::Instance->OpenPausePanel(); }, 0, 0);
    kit::Wire(*baseCityButton, [this] { brm->BaseShopping(); }, 2, 2);
}

void UI_BattleReadyPanel::OnShow() {
    UI_WindowBase::OnShow();
    // The lowest strip of the camp is left to it.
    PlaceMusicBanner(anchor::bottomRight, {-10, 8});
    brm = BattleReadyManager::Instance;
    bbc = RescouresManager::GetConfig<BattleBuyConfig>();
    const ThisGameGZ& run = *brm->thisGameGz;

    offerGo->SetActive(!brm->chooseList.empty());
    // Each kind on offer needs an entry in `battleBuyDic`, as `at` throws without one.
    for (const std::string& kind : brm->chooseList)
        TakeItem(buyPanelList, *buyPanelTran).Init(run.battleBuyDic.at(kind));
    for (const TeammateGZ& hero : run.teamList)
        TakeItem(UI_BattleReadyAvaPreList, *UI_BattleReadyAvaPreTran).Init(hero);

    refreshCostText->SetText(std::to_string(brm->refreshPrice));
    CoinSet();
    killCountThisGameText->SetText(std::to_string(brm->killCount));
    killCountHistoryRankingText->SetText(std::to_string(brm->killCountHistoryRanking));
    lvText->SetText(std::to_string(brm->lv));
    ShowTrack();
    BuyLvUpdate();

    jumpGo->SetActive(brm->isOpenJump);
    // Just the lock changes here. The button still takes clicks, and `Jump` answers them with a
    // tip.
    jumpLvTipsGo->SetActive(!brm->isCanJumpLv);
    jumpLvTextGo->SetActive(false);
    vampireGo->SetActive(brm->isVampire);
    vampireBgGo->SetActive(brm->isVampire);
    lastLvTipsGo->SetActive(brm->isLastLv);
    bgIma->sprite = RescouresManager::GetSpriteRes(GameData::BackgroundName(brm->mapKind));
}

void UI_BattleReadyPanel::OnClose() {
    UI_WindowBase::OnClose();
    // The window is cached and `OnShow` takes new items each time, so these must go back now.
    UnInitAll(lvProList);
    UnInitAll(buyPanelList);
    UnInitAll(UI_BattleReadyAvaPreList);
}

// Levels count from 1 to the number of entries in `LvConfig`. On level 3 of 5, the first two are
// done, the third is current and the last two lie ahead.
void UI_BattleReadyPanel::ShowTrack() {
    for (int lv = 1; lv <= std::ssize(RescouresManager::GetConfig<LvConfig>()->dic); ++lv) {
        UI_LvProPre::State state = lv < brm->lv ? UI_LvProPre::kDone : UI_LvProPre::kAhead;
        if (lv == brm->lv) state = UI_LvProPre::kCurrent;
        TakeItem(lvProList, *lvProTran).Init(state, brm->isVampire);
    }
}

void UI_BattleReadyPanel::CoinSet() {
    // Before the first `OnShow` there is no manager, and the call does nothing.
    if (brm) coinText->SetText(std::to_string(brm->allGameGz->money));
}

void UI_BattleReadyPanel::BuyLvUpdate() {
    for (const BoostSlot& slot : kBoostSlots) {
        // The member pointers pick this panel's label and the manager's level for the same boost,
        // and the config gives the highest level. `OnShow` must have set `bbc`.
        kit::ShowProgress(*(this->*slot.text), (*brm).*slot.lv, bbc->dic.at(slot.kind).maxLv);
    }
}

void UI_BattleReadyPanel::CloseAllChooseButton() {
    // Settles the reward before the cards go and the offer is hidden.
    brm->SettleReward();
    UnInitAll(buyPanelList);
    offerGo->SetActive(false);
}

void UI_BattleReadyPanel::Jump() {
    if (brm->isCanJumpLv) {
        brm->JumpNextLv();
    } else {
        ShowBottomTip(GameData::E_UI_JumpLvTips);
    }
}
