/*
 * Builds the quiet battle that the enemy tests share and the enemies that they put into it. Begin
 * enters a real scene, takes down what it brought along and pushes its timers out of reach; Kind,
 * Warn and Field then add only what a test asks for. A battle must have begun before Warn or Field
 * is called, as both work on the live one.
 */
#include "battle/foe_fixture.h"

#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/enemies/ins_enemy_tip_pre.h"
#include "battle/spawn/instance_manager.h"

using namespace engine;

void FoeFixture::Begin(std::string_view scene, const Band& band) {
    constexpr float kNever = 1e6f;
    Start();
    BeginRun(1, band);
    Enter(scene);
    // All returns a list of its own, so units can leave the scene while the loop runs.
    for (auto* team : All<EnemyTeamPre>()) team->UnInit();
    for (auto* dummy : All<EnemyDummyPre>()) dummy->UnInit();
    for (auto* warning : All<InsEnemyTipPre>()) warning->UnInit();
    BattleManagerBase& battle = *BattleManagerBase::Live();
    battle.insCd = battle.lvTimePro = kNever;
    battle.addHardTime_addEnemySpeedTimes = kNever;
    battle.messengerInsMaxCount = 0;
    battle.speedAdd = 0;
    // Reaches only the heroes present now; one that joins later attacks at its usual pace.
    for (const auto& hero : battle.teammateList) hero->attCd = kNever;
}

void FoeFixture::BeginStandard(const Band& band) {
    Begin(GameData::sceneName_Battle, band);
    // Has to follow Begin, which makes the battle and takes down the teams that this list still
    // names.
    Standard().inMapEnemyTeamPreList.clear();
    Standard().enemyAttIntervalSub = 0;
}

void FoeFixture::BeginSurvival() {
    Begin(GameData::sceneName_BattleVampire, {{GameData::weapon_Sword, 1}});
}

EnemyGZ FoeFixture::Kind(std::string_view name, std::string_view action, float speed) {
    // The result points at this row. A deque does not move its elements when it grows at the end,
    // so earlier kinds stay valid, for as long as the fixture lives.
    EnemyConfigGZ& row = rows.emplace_back();
    row.thisName = name;
    row.thisPrefabName = GameData::PrefabName(name);
    row.actionKind = action;
    row.bulletName = GameData::weapon_Blot;
    row.speed = speed;
    EnemyGZ kind;
    kind.thisGz = &row;
    kind.hpMax = 10;
    kind.touchAtt = kind.bulletAtt = kind.trapAtt = 3;
    kind.actionCd = 2;
    kind.shootDis = 1.5f;
    return kind;
}

EnemyTeamPre& FoeFixture::Warn(const EnemyGZ& kind, int count) {
    // Replaces the whole choice for the level, so that the team can be made of this kind only.
    Standard().willInsEnemyGZThisLvDic = {{kind.thisGz->thisName, kind}};
    return *Standard().inMapEnemyTeamPreList.emplace_back(
        InstanceManager::InsEnemyTeamPre(count, Standard().enemyArea));
}

EnemyControlPre& FoeFixture::Field(const EnemyGZ& kind, Vec2 position) {
    EnemyTeamPre& team = Warn(kind, 1);
    // The warning must go first, or its own member would arrive later beside the one put in here.
    InsEnemyTipPre::CancelAllUnder(team.GetNode());
    team.InsEnemyControlPre(kind, Vec3(position, 0), {1, 0}, 0);
    return *team.enemyListDic.at(0);
}
