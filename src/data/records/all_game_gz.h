#pragma once

#include <string>
#include <vector>

#include "data/config/achievement_open_config.h"
#include "data/config/all_game_config.h"
#include "data/config/shopping_config.h"

/// How far one shop item has been raised.
struct ShoppingGZ {
    ShoppingGZ() = default;
    explicit ShoppingGZ(const ShoppingConfigGZ* row) : thisGz(row), price(row->priceOri) {}

    /// Also doubles the price; a full item is left alone.
    void AddLv();
    bool operator==(const ShoppingGZ&) const = default;

    const ShoppingConfigGZ* thisGz = nullptr;
    int lv = 0;
    bool isFull = false;
    /// Of the next level.
    int price = 0;
};

/// How near one achievement is.
struct AchievementOpenGZ {
    AchievementOpenGZ() = default;
    explicit AchievementOpenGZ(const AchievementOpenConfigGZ* row) : thisGz(row) {}

    bool operator==(const AchievementOpenGZ&) const = default;

    const AchievementOpenConfigGZ* thisGz = nullptr;
    bool isOpen = false;
    int openProCount = 0;
};

/// The progress that outlasts a run.
struct AllGameGZ {
    /// Blank, for loading into.
    AllGameGZ() = default;
    /// A new player's record, still without the three dictionaries that follow the tables.
    explicit AllGameGZ(const AllGameConfig* config);

    /// Each starts its dictionary afresh from the tables.
    void ShoppingDicSet();
    void PropertyDicSet();
    void AchievementOpenDicSet();
    /// Enters a finished run's kills above any equal score; gives its place, or -1 if it has none.
    int AddHistoryKillRank(int newScore);
    bool operator==(const AllGameGZ&) const = default;

    const AllGameConfig* thisGz = nullptr;
    int hardMaxLvOpen = 0;
    /// The best level reached, by difficulty.
    engine::OrderedMap<int, int> everyLvMaxLvDic;
    /// Always `GameData::rankMaxCount` long, highest first.
    std::vector<int> historyKillTop;
    /// The highest hero level reached, by weapon kind.
    engine::OrderedMap<std::string, int> weaponOpenMaxDic;
    int refreshPriceOri = 0;
    int money = 0;
    int killCount = 0;
    engine::OrderedMap<std::string, ShoppingGZ> shoppingDic;
    /// All that the shop has added, by property.
    engine::OrderedMap<std::string, float> shopPropertyUpDic;
    engine::OrderedMap<std::string, AchievementOpenGZ> achievementOpenDic;
    /// The tutorials of the standard and of the survival battle have been shown.
    bool isTeachOver1 = false;
    bool isTeachOver2 = false;
    bool isAlreadyKillBoss = false;
};
