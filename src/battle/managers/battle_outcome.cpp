/*
 * Ends a battle and carries its results into the records that outlive the scene. A win, a loss and
 * giving up each save first and then show a panel or the results. Leaving the scene is a separate
 * step, in which UnInit clears the battlefield before the next scene is chosen. Both ways of
 * saving meet in DataSaveLose, which writes coins and kills and then refreshes the achievements
 * from them.
 */
#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/map/map_pre.h"
#include "battle/pickups/fall_prop_pre.h"
#include "battle/projectiles/enemy_trap_pre.h"
#include "battle/spawn/pooled_children.h"
#include "data/gamedata/game_data.h"
#include "flow/game/game_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/ui/ui_system.h"
#include "screens/dialogs/ui_lose_panel.h"
#include "screens/dialogs/ui_win_panel.h"

using VelkFrame::UISystem;

// Once isWin is set, RecordGird returns early, so an empty cell list starts this delay a single
// time.
void BattleManagerBase::BeginWinDelay() {
    isWin = true;
    DelAllEnemy();
    DelAllFlyProp();
    WinFallCoin();
    AddMagnet();
    mapPre->WinHellSet(true);
}

void BattleManagerBase::Win() {
    DataSaveWin();
    UISystem::Show<UI_WinPanel>();
    // Raised after the panel is shown, so lv still names the level just won while the panel opens.
    ++thisGameGz->lv;
    AudioManager::Instance->WinSoundOnShot();
}

void BattleManagerBase::Defeat() {
    DataSaveLose();
    DelAllTeammate();
    isOver = isLose = true;
    AudioManager::Instance->LoseSoundOnShot();
    AudioManager::Instance->BgmStop();
}

void BattleManagerBase::Lose() {
    Defeat();
    UISystem::Show<UI_LosePanel>();
}

void BattleManagerBase::GiveUp() {
    Defeat();
    ShowBattleOver();
}

void BattleManagerBase::ShowBattleOver() {
    GameManager::Instance->ShowResults();
}

void BattleManagerBase::WinLeftScene() {
    UnInit();
    GameManager::Instance->CheckWinTo();
}

// The level stays as it is. Coins and kills of the abandoned attempt are kept, because the next
// DataSet starts from these records.
void BattleManagerBase::ReplyLeftScene() {
    ++thisGameGz->replayTime;
    DataSaveLose();
    UnInit();
    GameManager::EnterNewScene(GameData::sceneName_BattleReady);
}

void BattleManagerBase::GameOverLeftScene() {
    UnInit();
    GameManager::Instance->ThisGameOver();
    GameManager::EnterNewScene(GameData::sceneName_MainMenu);
}

void BattleManagerBase::DataSaveWin() {
    // The team is rebuilt from the heroes still in teammateList, so one that is no longer there
    // does not reach the next battle.
    thisGameGz->teamList.clear();
    for (const auto& hero : teammateList) {
        hero->DataSave();
        thisGameGz->AddHero(hero->thisGz);
    }
    // Coins and kills are kept whatever the outcome.
    DataSaveLose();
}

void BattleManagerBase::DataSaveLose() {
    // These are totals, not gains: money started from this record in DataSet. Starting at 100 and
    // earning 30 writes 130, however often the battle is saved.
    allGameGz->money = money;
    allGameGz->killCount = killCount;
    thisGameGz->getCoinThisGame = getCoinThisGame;
    thisGameGz->killCountThisGame = killCountThisGame;
    UpdateAchievement();
}

void BattleManagerBase::UpdateAchievement() {
    GameManager& game = *GameManager::Instance;
    // Only standard battles enter a best level, so a difficulty may have none yet.
    const auto best = allGameGz->everyLvMaxLvDic.find(thisGameGz->hardLv);
    for (const auto& [name, achievement] : allGameGz->achievementOpenDic) {
        const std::string& need = achievement.thisGz->achievementNeedProperty;
        if (need == GameData::achievementOpenNeed_Kill) {
            game.AddAchievementPro(name, allGameGz->killCount);
        } else if (need == GameData::achievementOpenNeed_Lv && best != allGameGz->everyLvMaxLvDic.end()) {
            game.AddAchievementPro(name, best->second);
        } else if (need == GameData::achievementOpenNeed_Money) {
            game.AddAchievementPro(name, allGameGz->money);
        }
    }
}

void BattleManagerBase::DelAllEnemy() {
    UnInitChildren<EnemyTrapPre>(*trapArea);
}

void BattleManagerBase::UnInit() {
    // The scene lives on while the next one loads; nothing in it may decide the battle any more.
    isOver = true;
    clock.Stop();
    // Pairs with EventAdd in Init; the listener is bound to this manager and must not outlast the
    // battle.
    EventRemove();
    UnInitChildren<FallPropPre>(*propArea);
    DelAllEnemy();
    DelAllTeammate();
    DelAllFlyProp();
    mapPre->UnInit();
    GameManager::Instance->joystickGo->SetActive(false);
}
