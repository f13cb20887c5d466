/*
 * Runs the standard battle by overriding the setup, spawning and timing steps of the base class.
 * Enemies arrive as teams, which inMapEnemyTeamPreList tracks for the limit on the map, for
 * freezing and for clean-up. DataSet loads the level's limits first; FloatHard and HardLvSet then
 * shift them by band strength and difficulty, so that order must hold. Running out of time loses
 * the battle.
 */
#include "battle/managers/battle_scene_manager.h"

#include <algorithm>

#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/enemies/enemy_team_pre.h"
#include "battle/map/foothold.h"
#include "battle/spawn/instance_manager.h"
#include "battle/spawn/pooled_children.h"
#include "battle/spawn/record_factories.h"
#include "data/gamedata/game_data.h"
#include "engine/core/scenes.h"
#include "flow/game/game_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/ui/ui_system.h"
#include "screens/dialogs/ui_give_up_extra_teammate_panel.h"
#include "screens/hud/ui_battle_main_panel.h"

namespace {

constexpr int kRecordPointsBase = 3;
/// The first teams of a battle are single enemies.
constexpr int kLoneTeams = 4;
constexpr float kAttIntervalPerRampStep = 0.1f;
constexpr int kTrapsPerHardStep = 5;
/// Up to this level difficulty enlarges the waves; from there to the next it lets more teams on to the map instead.
constexpr int kLastLvOfLargerWaves = 24;
constexpr int kLastLvOfCrowdedMaps = 28;

}  // namespace

void BattleSceneManager::BuildScene(engine::Scene& scene) {
    auto& manager = AddManagerRoot(scene).Add<BattleSceneManager>();
    manager.BuildBattlefield(scene);
    manager.enemyDummyTran = scene.AddRoot("Dummies");
    BuildFoothold(scene.AddRoot("Foothold"));
}

void BattleSceneManager::DataSet() {
    BattleManagerBase::DataSet();
    // The best level is entered during setup, so reaching a level counts even if the battle is
    // then lost. Replaying a lower level leaves the entry as it is.
    int& bestLv = allGameGz->everyLvMaxLvDic[thisGameGz->hardLv];
    bestLv = std::max(bestLv, lv);

    enemyTeamMaxTeammateCount = thisLvGz->enemyTeamMaxTeammateCount;
    maxTrapCount = thisLvGz->maxTrapCount;
    addHardTime_subEnemyAttIntervalTimes = thisLvGz->subEnemyAttIntervalInitTimes;
    // The upper bound of Range is exclusive, hence the 1: a configured pair of 2 and 4 gives 2, 3
    // or 4 dummies.
    enemyDummyCount = engine::Rng().Range(thisLvGz->enemyDummyCount[0], thisLvGz->enemyDummyCount[1] + 1);
    willInsDummyGz = InstanceManager::InsEnemyDummyGZ(thisLvGz);
}

void BattleSceneManager::AchievementSubArray() {
    const BattleBuyGZ& boost = thisGameGz->battleBuyDic.at(GameData::propertyName_RecordPoint);
    // lvUpCoe is cut to a whole number before it is multiplied: a boost of lv 2 with a coefficient
    // of 1 and a shop bonus of 1 gives 3 + 2 + 1 = 6 points.
    hasRecordPointMax = kRecordPointsBase + boost.lv * static_cast<int>(boost.thisGz->lvUpCoe) +
                        static_cast<int>(ShopBonus(GameData::propertyName_recordPoint));
    BattleManagerBase::AchievementSubArray();
}

void BattleSceneManager::FloatHard() {
    BattleManagerBase::FloatHard();
    // A stronger band gets less time here. The base call must come first, as it derives addX to
    // addD from the team.
    lvTime -= kSecondsPerStrengthStep * static_cast<float>(StrengthSteps());
}

// At hardLv 3 there are 2 steps. On level 10 they add 4 teams to the limit, 10 traps, 2 to the
// team size bound and 2 to each wave. On level 26 the limit grows by 6 and the waves stay as they
// were; past level 28 the limit grows by 4, again without larger waves.
void BattleSceneManager::HardLvSet() {
    BattleManagerBase::HardLvSet();
    const int steps = HardSteps();
    const bool isCrowded = lv > kLastLvOfLargerWaves && lv <= kLastLvOfCrowdedMaps;
    maxEnemyTeamInScene += (isCrowded ? 3 : 2) * steps;
    maxTrapCount += kTrapsPerHardStep * steps;
    enemyTeamMaxTeammateCount += steps;
    if (lv <= kLastLvOfLargerWaves) insCountEveryWaveAddHard += steps;
}

// The cell list has to be filled first, because the dummies are placed on cells drawn from it.
void BattleSceneManager::PlaceActors() {
    InitRecordEmptyGird();
    InsEnemyDummyPre();
    InsInitTeamPre(engine::Vec3(0));
}

BattleHud* BattleSceneManager::ShowPanel() {
    panel = VelkFrame::UISystem::Show<UI_BattleMainPanel>();
    return panel;
}

void BattleSceneManager::BeginFight() {
    // Reclaiming the centre updates the progress bar, so this has to wait until ShowPanel has set
    // the panel.
    InitSetGird();
    if (!allGameGz->isTeachOver1) GameManager::Instance->Teaching01Enter();
}

void BattleSceneManager::WarnOfTime() {
    BattleManagerBase::WarnOfTime();
    // Tested before the half-time mark, so red takes over from yellow in the last seconds.
    if (lvTimePro <= kAlarmSeconds) {
        panel->TimeOverTextSet(lvTimePro, engine::colors::red);
    } else if (IsPastHalfTime()) {
        panel->TimeOverTextSet(lvTimePro, engine::colors::yellow);
    }
}

void BattleSceneManager::OnAlarm() {
    AudioManager::Instance->BGMSub();
}

void BattleSceneManager::OnTimeUp() {
    // Set before LoseEvent, so the reason is already known while the loss is handled.
    isTimeOver = true;
    LoseEvent();
}

void BattleSceneManager::AdvanceRamps() {
    BattleManagerBase::AdvanceRamps();
    if (RampSteps(addHardPro_subEnemyAttInsIntervalTimes, addHardTime_subEnemyAttIntervalTimes,
                  thisLvGz->subEnemyAttIntervalCoe, GameData::addHard_subEnemyAttInsIntervalTimes)) {
        enemyAttIntervalSub += kAttIntervalPerRampStep;
    }
}

void BattleSceneManager::InsEnemyStart() {
    for (int i = 0; i < enemyCountOri; ++i) InsWaveMember();
}

void BattleSceneManager::InsWaveMember() {
    InsEnemyTeam();
    ++alreadyInsTeamCount;
}

void BattleSceneManager::InsEnemyTeam() {
    // Teams 0 to 3 have one member. After that the size is random below the bound: a bound of 4
    // gives 1 to 3 members.
    const int count = alreadyInsTeamCount < kLoneTeams ? 1 : engine::Rng().Range(1, enemyTeamMaxTeammateCount);
    inMapEnemyTeamPreList.emplace_back(InstanceManager::InsEnemyTeamPre(count, enemyArea));
}

void BattleSceneManager::DesEnemyTeam(EnemyTeamPre& teamPre) {
    std::erase(inMapEnemyTeamPreList, &teamPre);
}

void BattleSceneManager::SetEnemiesFrozen(bool isFrozen) {
    for (const auto& team : inMapEnemyTeamPreList) isFrozen ? team->Freeze() : team->FreezeOver();
}

void BattleSceneManager::DelAllEnemy() {
    // Each team leaves the list before its UnInit runs, so a call back into DesEnemyTeam finds
    // nothing left to erase.
    UnInitAll(inMapEnemyTeamPreList);
    BattleManagerBase::DelAllEnemy();
    UnInitChildren<EnemyDummyPre>(*enemyDummyTran);
}

void BattleSceneManager::GiveUpExtraTeammate() {
    VelkFrame::UISystem::Close<UI_GiveUpExtraTeammatePanel>();
}
