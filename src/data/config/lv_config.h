#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/config/table.h"

/// One level. Times are seconds.
struct LvConfigGZ {
    int lv = 0;
    /// Half the map's width and height, from the first number up to but not including the second.
    std::array<int, 2> mapGirdSizeX{};
    std::array<int, 2> mapGirdSizeY{};
    std::string mapKind;
    /// Both ends are included.
    std::array<int, 2> enemyDummyCount{};
    float lvTime = 0;
    int maxEnemyTeamInScene = 0;
    /// The teams of the opening wave.
    int enemyCountOri = 0;
    std::vector<std::string> enemyKind;
    /// The time between waves.
    float insCd = 0;
    int enemyCountEveryWave = 0;
    int enemyTeamMaxTeammateCount = 3;
    /// The chance that a kill drops nothing.
    float fallPropEmptyCoe = 0;
    /// Drop weights, in the order of `GameData::pickupNames`.
    std::vector<int> fallPropCoeArray;
    float messengerInsCoe = 0;
    int messengerInsMaxCount = 0;
    /// Shares that are added to the enemies' hit points, damage and action intervals.
    float enemyHpAddCoe = 0;
    float enemyAttAddCoe = 0;
    float enemyCdAddCoe = 0;
    std::array<float, 2> insFlyPropInterval{};
    /// The chance of a hell cell at the border; it falls off towards the middle.
    float polluteCoe = 0;
    /// The three ramps (wave size, speed, action interval): the time to the first step, and how that time grows.
    float addEnemyInsInitTimes = 0;
    float addEnemyInsCoe = 0;
    float addEnemySpeedInitTimes = 0;
    float addEnemySpeedCoe = 0;
    float subEnemyAttIntervalInitTimes = 0;
    float subEnemyAttIntervalCoe = 0;
    int maxTrapCount = 0;
    /// A survival battle.
    bool isVampireLv = false;
};

/// The levels, numbered from 1 without a gap.
struct LvConfig : RowTable<LvConfig, LvConfigGZ, int> {
    static constexpr std::string_view assetName = "LvConfig";
};
