/*
 * Checks each level's row for values that the game could not play, and the level numbers for gaps.
 * CheckLevels gives each row one RowCheck and passes it through the map, enemies, timing and drops
 * in turn. Faults are noted and not thrown, so one run lists them for all levels. The map checks
 * try out each size that a level can draw, since whether the centre stays free of hell depends on
 * the size as well as on polluteCoe.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "data/gamedata/keys.h"
#include "data/gamedata/map_ground.h"
#include "tables/checks.h"

namespace bake {
namespace {

/// A strong band takes this many seconds off a standard level.
constexpr float LargestTimeCut = 20;
/// A strong band adds a cell to a side of a standard map. Growth with difficulty has no bound, so for that the map
/// builder keeps the centre safe.
constexpr int MapGrowth = 1;

// Shares its index with pickupNames and fallPropCoeArray, with the coins first. A reordering in
// one of them must be made in all, or faults name the wrong column.
constexpr std::array<std::string_view, GameData::pickupNames.size()> WeightColumns{
    "CopperCoin", "SilverCoin", "GoldCoin", "ExpBook", "Shield", "Freeze",
    "Magnet",     "Bomb",       "Chest",    "Reply",   "AddAtt"};

/// Every map that the level can draw, grown by a strong band on a standard level.
std::vector<MapGround> Grounds(const LvConfigGZ& level) {
    // Only standard levels grow, so a vampire level is checked at its own sizes alone.
    const int growth = level.isVampireLv ? 0 : MapGrowth;
    const auto longest = [growth](const std::array<int, 2>& range) {
        // The end of a range is exclusive unless it equals the start: {5, 8} draws 5 to 7 and {5,
        // 5} draws 5. Growth then adds one, giving 8 and 6 on a standard level.
        return std::max(range[0], range[1] - 1) + growth;
    };
    std::vector<MapGround> grounds;
    for (int x = level.mapGirdSizeX[0]; x <= longest(level.mapGirdSizeX); ++x) {
        for (int y = level.mapGirdSizeY[0]; y <= longest(level.mapGirdSizeY); ++y) {
            grounds.push_back(MapGround::Of({x, y}, level.polluteCoe));
        }
    }
    return grounds;
}

// One size with one centre cell at any risk is enough, since the level may draw that very size.
bool CentreCanBeHell(const LvConfigGZ& level) {
    return std::ranges::any_of(Grounds(level), [](const MapGround& ground) {
        return std::ranges::any_of(MapGround::kCentreCells,
                                   [&](engine::Vec3i cell) { return ground.ChanceAtDepth(cell) > 0; });
    });
}

/// Dummies stand on ground beside the centre; the game cannot place them once hell has taken all of it.
bool DummiesCanFindNoCell(const LvConfigGZ& level) {
    // Without dummies to place there is nothing to check; the upper end of the count decides, as a
    // range such as {0, 2} can still ask for some.
    if (level.isVampireLv || level.enemyDummyCount[1] <= 0) return false;
    return std::ranges::any_of(Grounds(level), [](const MapGround& ground) {
        // True when no sure cell lies outside the centre, which includes a ground with no sure
        // cells at all.
        return std::ranges::all_of(ground.SureGround(), MapGround::IsCentre);
    });
}

void CheckRange(const RowCheck& check, std::string_view column, const auto& range, double least) {
    check.AtLeast(least, column, range[0]);
    // Equal ends pass, so a fixed value is written as a range such as {3, 3}.
    check.That(range[0] <= range[1], column, "must not end before it begins");
}

void CheckMap(const RowCheck& check, const LvConfigGZ& level, const Tables& tables) {
    CheckRange(check, "mapGirdSizeX", level.mapGirdSizeX, 2);
    CheckRange(check, "mapGirdSizeY", level.mapGirdSizeY, 2);
    CheckRange(check, "enemyDummyCount", level.enemyDummyCount, 0);
    check.Names(tables.data.mapElementDic.contains(level.mapKind), "mapKind", level.mapKind, "a key of mapElementDic");
    check.Between(0, 1, "polluteCoe", level.polluteCoe);
    check.That(!CentreCanBeHell(level), "polluteCoe", "could turn the centre of so narrow a map to hell");
    check.That(!DummiesCanFindNoCell(level), "enemyDummyCount",
               "needs a cell beside the centre that hell cannot take, or no dummies");
}

void CheckEnemies(const RowCheck& check, const LvConfigGZ& level, const Tables& tables) {
    check.That(!level.enemyKind.empty(), "enemyKinds", "must not be empty");
    for (const std::string& kind : level.enemyKind) {
        // The dummy has a row among the enemies but does not march, so being in the table is not
        // enough.
        check.Names(tables.enemies.dic.contains(kind) && kind != GameData::Dummy, "enemyKinds", kind,
                    "a marching enemy");
        // The loop meets a doubled kind at each of its places, so a kind listed twice is reported
        // twice.
        check.Names(std::ranges::count(level.enemyKind, kind) == 1, "enemyKinds", kind, "listed just once");
    }
    check.Between(0, 1, "messengerInsCoe", level.messengerInsCoe);
    check.AtLeast(0, "enemyHpAddCoe", level.enemyHpAddCoe);
    check.AtLeast(0, "enemyAttAddCoe", level.enemyAttAddCoe);
    check.Above(-1, "enemyCdAddCoe", level.enemyCdAddCoe);
}

void CheckTiming(const RowCheck& check, const LvConfigGZ& level) {
    // A standard level must outlast the largest cut: 20 seconds would leave nothing, 21 leave one.
    check.Above(level.isVampireLv ? 0 : LargestTimeCut, "lvTime", level.lvTime);
    check.Above(0, "maxEnemyTeamInScene", level.maxEnemyTeamInScene);
    check.Above(0, "enemyCountEveryWave", level.enemyCountEveryWave);
    check.Above(0, "enemyTeamMaxTeammateCount", level.enemyTeamMaxTeammateCount);
    CheckRange(check, "insFlyPropInterval", level.insFlyPropInterval, 0);
    check.Above(0, "addEnemyInsInitTimes", level.addEnemyInsInitTimes);
    check.Above(0, "addEnemySpeedInitTimes", level.addEnemySpeedInitTimes);
    check.Above(0, "subEnemyAttIntervalInitTimes", level.subEnemyAttIntervalInitTimes);
    check.AtLeast(0, "addEnemyInsCoe", level.addEnemyInsCoe);
    check.AtLeast(0, "addEnemySpeedCoe", level.addEnemySpeedCoe);
    check.AtLeast(0, "subEnemyAttIntervalCoe", level.subEnemyAttIntervalCoe);
}

/// Chests draw from the coins alone and flying pickups from the rest, so each part needs a weight of its own.
void CheckDrops(const RowCheck& check, const LvConfigGZ& level, const Tables& tables) {
    check.Between(0, 1, "fallPropEmptyCoe", level.fallPropEmptyCoe);
    bool anyCoin = false;
    bool anyFlying = false;
    for (std::size_t i = 0; i < WeightColumns.size(); ++i) {
        const int weight = level.fallPropCoeArray.at(i);
        check.AtLeast(0, WeightColumns[i], weight);
        // A pickup with a row among the achievements has to be opened first, so its weight does
        // not count on a fresh save.
        const bool locked = tables.achievements.dic.contains(GameData::pickupNames[i]);
        // The condition picks which of the two flags is set: indices below coinKindCount are
        // coins, the rest fly.
        if (weight > 0 && !locked) (i < GameData::coinKindCount ? anyCoin : anyFlying) = true;
    }
    // The fault concerns a whole group of columns, so it is pinned to the first one of the group.
    check.That(anyCoin, WeightColumns.front(), "no coin has any weight on a fresh save");
    check.That(anyFlying, WeightColumns[GameData::coinKindCount], "no flying pickup has any weight on a fresh save");
}

}  // namespace

Faults CheckLevels(const Tables& tables) {
    Faults faults;
    // If 1 to the number of rows are all there, no other number can be. Rows 1, 2 and 4 make a
    // count of 3, and 3 is reported missing; an empty table is reported as lacking level 1.
    const int count = std::max(1, static_cast<int>(tables.levels.dic.size()));
    for (int lv = 1; lv <= count; ++lv) {
        RowCheck(faults, tables.levels, lv)
            .That(tables.levels.dic.contains(lv), "lv", "is missing: levels count from 1 without a gap");
    }
    for (const auto& [lv, level] : tables.levels.dic) {
        const RowCheck check(faults, tables.levels, lv);
        CheckMap(check, level, tables);
        CheckEnemies(check, level, tables);
        CheckTiming(check, level);
        CheckDrops(check, level, tables);
    }
    return faults;
}

}  // namespace bake
