/*
 * Puts small hero, boost and level tables into the asset store and starts battles on them. SetUp
 * fills the level row and the tables; a test may then change the row, and Begin copies it into the
 * level table, prepares the run and enters the scene. A change to the row must therefore come
 * before BeginStandard or BeginSurvival to count for that battle.
 */
#include "battle/battle_fixture.h"

#include "battle/pickups/fall_prop_pre.h"
#include "battle/spawn/instance_manager.h"
#include "data/resources/rescoures_manager.h"

using namespace GameData;

namespace {

// In seconds, far beyond the 100 that a battle lasts here, so whatever waits for it does not
// happen unless a test sets a shorter time.
constexpr float kNever = 1e6f;

TeammateConfig Heroes() {
    TeammateConfig table;
    for (std::size_t i = 0; i < weaponKinds.size(); ++i) {
        for (int lv = 1; lv <= heroMaxLv; ++lv) {
            TeammateConfigGZ& row = table.dic[weaponKinds[i]][lv];
            row.thisName = row.prefabName = "hero/" + Joined(heroArtIds[i], "_" + std::to_string(lv));
            row.avaSprName = row.bodySprName = "portrait/sword_1";
            row.nameLo = "Sword1";
            row.bulletKindName = weaponKinds[i];
            row.lv = lv;
            row.hpMax = 10 * lv;
            row.att = 1;
            row.attCd = 0.5f;
            row.attDistance = 3;
        }
    }
    table.Reindex();
    return table;
}

BattleBuyConfig Boosts() {
    BattleBuyConfig table;
    for (const std::string_view kind : boostKinds) {
        BattleBuyConfigGZ& row = table.dic[kind];
        row.introduceLo = "HpMax";
        row.maxLv = 2;
        row.lvUpCoe = 0.25f;
    }
    // A boost to the cooldown has to shorten it, hence the negative step in place of the common
    // 0.25.
    table.dic.at(propertyName_CdUp).lvUpCoe = -0.25f;
    table.dic.at(propertyName_RecordPoint).lvUpCoe = 2.9f;
    table.ValueSet();
    return table;
}

}  // namespace

void BattleFixture::SetUp() {
    // These are half sizes: 4 and 3 give cells from -4 to 3 across and from -3 to 2 upward.
    level.mapGirdSizeX = {4, 5};
    level.mapGirdSizeY = {3, 4};
    level.mapKind = mapKind_Grass;
    level.lvTime = 100;
    level.enemyKind = {std::string(SwordWar)};
    level.fallPropCoeArray.assign(pickupNames.size(), 1);
    level.insFlyPropInterval = {kNever, kNever};
    level.addEnemyInsInitTimes = level.addEnemySpeedInitTimes = level.subEnemyAttIntervalInitTimes = kNever;
    Start([this] {
        // The pointer leads to the table in the store itself, so that Begin can replace a row
        // there later.
        levels = &engine::Store().Add(LvConfig::assetName, LvConfig());
        for (int lv = 1; lv <= 30; ++lv) levels->dic[lv] = level;
        engine::Store().Add(TeammateConfig::assetName, Heroes());
        engine::Store().Add(BattleBuyConfig::assetName, Boosts());
    });
    Game().shieldHpBase = 3;
    Game().shieldMaxHpAll = 6;
}

void BattleFixture::Begin(std::string_view scene, const Band& band, int lv) {
    // A test may begin several battles in a row; the one before is shut down first.
    if (BattleManagerBase::Live()) Battle().UnInit();
    level.lv = lv;
    levels->dic.at(lv) = level;
    BeginRun(lv, band);
    Enter(scene);
}

BattleSceneManager& BattleFixture::BeginStandard(const Band& band, int lv) {
    Begin(sceneName_Battle, band, lv);
    return *BattleSceneManager::Instance;
}

VampireBattleManager& BattleFixture::BeginSurvival(const Band& band, int lv) {
    Begin(sceneName_BattleVampire, band, lv);
    return *VampireBattleManager::Instance;
}

BattleFixture::Band BattleFixture::Marching() {
    Band band;
    for (const auto& hero : Battle().teammateList) band.emplace_back(hero->Kind(), hero->lv);
    return band;
}

void BattleFixture::ReclaimAll() {
    BattleSceneManager& battle = *BattleSceneManager::Instance;
    // Walks over a copy, because RecordGird takes the reclaimed cell out of the list. The half
    // added to a cell's corner gives its centre, which rounds to that same cell.
    for (const engine::Vec3i cell : std::vector(battle.emptyGirdV2List)) {
        battle.AddRecordPointCheck();
        battle.RecordGird(engine::Vec3(cell) + V3_Zero0_5);
    }
    Step();
}

const PropConfigGZ& BattleFixture::Pickup(std::string_view name) {
    return RescouresManager::GetConfig<PropConfig>()->dic.at(name);
}

FallPropPre& BattleFixture::Drop(const PropConfigGZ& row, engine::Vec2 at) {
    InstanceManager::InsFallProp({at, 0}, row);
    // Relies on the newest pickup being the last one found in the scene.
    return *All<FallPropPre>().back();
}
