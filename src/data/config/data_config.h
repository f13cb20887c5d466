#pragma once

#include <string>
#include <vector>

#include "data/config/table.h"

/// Values that hold for the whole game.
struct DataConfig : Table<DataConfig> {
    static constexpr std::string_view assetName = "DataConfig";

    /// The keys of the sprites that are scattered over a map, by map kind.
    engine::OrderedMap<std::string, std::vector<std::string>> mapElementDic;
    /// What each step of difficulty adds, as a share of the level's value.
    float hardLvEnemyAddHpCoe = 0;
    float hardLvEnemyAddAttCoe = 0;
    float hardLvBossAddHpCoe = 0;
    int shieldHpBase = 0;
    /// Terms after "MainMenu/Job/", by the kills of one run that earn them.
    engine::OrderedMap<int, std::string> killTitleDic;
    /// The languages' own names, by their place in the options' list.
    engine::OrderedMap<int, std::string> languageDic;
    /// Terms after "Weapon/", by weapon kind.
    engine::OrderedMap<std::string, std::string> weaponNameEnglishDic;
};
