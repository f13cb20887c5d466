#pragma once

#include <string>
#include <vector>

#include "data/config/battle_buy_config.h"
#include "data/config/teammate_config.h"

/// One hero of the band.
struct TeammateGZ {
    TeammateGZ() = default;
    explicit TeammateGZ(const TeammateConfigGZ* row) : thisGZ(row), lvUpNeedExp(row->lv + 1) {}

    bool operator==(const TeammateGZ&) const = default;

    /// The row of the hero's present level.
    const TeammateConfigGZ* thisGZ = nullptr;
    int exp = 0;
    int lvUpNeedExp = 0;
};

/// How far one boost has been raised in this run.
struct BattleBuyGZ {
    BattleBuyGZ() = default;
    explicit BattleBuyGZ(const BattleBuyConfigGZ* row) : thisGz(row), isFullLv(row->maxLv <= 0) {}

    /// Holds `lv` to the row's highest level, and notes when it is there.
    void ValueSet();
    bool operator==(const BattleBuyGZ&) const = default;

    const BattleBuyConfigGZ* thisGz = nullptr;
    int lv = 0;
    bool isFullLv = false;
};

/// The run that is being played.
struct ThisGameGZ {
    /// Starts the boosts afresh from their table.
    void BattleBuyDicSet();
    void AddHero(const TeammateGZ& newHero) { teamList.push_back(newHero); }
    void SetHard(int newHardLv) { hardLv = newHardLv; }
    bool operator==(const ThisGameGZ&) const = default;

    /// The first hero is still to be chosen.
    bool isNew = true;
    int hardLv = 1;
    /// The level to be played next.
    int lv = 1;
    int replayTime = 0;
    int getCoinThisGame = 0;
    int killCountThisGame = 0;
    /// The leader comes first.
    std::vector<TeammateGZ> teamList;
    engine::OrderedMap<std::string, BattleBuyGZ> battleBuyDic;
    /// The survival levels whose reward has been taken.
    std::vector<int> alreadyChooseVampireLvList;
    bool isKillBoss = false;
};
