/*
 * Sets up a player's lasting progress and applies the steps that change it. The constructor fills
 * what needs no dictionary tables, and the three Set methods then clear and rebuild their
 * dictionaries from the configs, losing what these held. Shop items and achievements keep pointers
 * to their config rows, so the rows must outlive them.
 */
#include "data/records/all_game_gz.h"

#include <algorithm>

#include "data/gamedata/keys.h"
#include "data/gamedata/tunables.h"
#include "data/resources/rescoures_manager.h"

void ShoppingGZ::AddLv() {
    if (isFull) return;
    lv = std::min(lv + 1, thisGz->lvMax);
    isFull = lv == thisGz->lvMax;
    // Comparing with half the cap avoids doubling past it: 128000 becomes 256000, while 300000
    // becomes 512000.
    price = price < GameData::shopPriceMax / 2 ? price * 2 : GameData::shopPriceMax;
}

AllGameGZ::AllGameGZ(const AllGameConfig* config)
    : thisGz(config),
      hardMaxLvOpen(1),
      historyKillTop(GameData::rankMaxCount, 0),
      refreshPriceOri(config->refreshPriceOri) {
    for (const std::string_view kind : GameData::weaponKinds) weaponOpenMaxDic[kind] = 0;
    weaponOpenMaxDic[GameData::weapon_Sword] = 1;
}

void AllGameGZ::ShoppingDicSet() {
    shoppingDic.clear();
    for (const auto& [name, row] : RescouresManager::GetConfig<ShoppingConfig>()->dic) {
        shoppingDic.insert(name, ShoppingGZ(&row));
    }
}

void AllGameGZ::PropertyDicSet() {
    shopPropertyUpDic.clear();
    for (const auto& [name, row] : RescouresManager::GetConfig<ShoppingConfig>()->dic) {
        for (const auto& bonuses : row.propertyUpDicList) {
            // Rows may share a property, which still gets one entry.
            for (const auto& [property, bonus] : bonuses) shopPropertyUpDic[property] = 0;
        }
    }
}

void AllGameGZ::AchievementOpenDicSet() {
    achievementOpenDic.clear();
    for (const auto& [name, row] : RescouresManager::GetConfig<AchievementOpenConfig>()->dic) {
        achievementOpenDic.insert(name, AchievementOpenGZ(&row));
    }
}

int AllGameGZ::AddHistoryKillRank(int newScore) {
    const auto beaten = std::ranges::find_if(historyKillTop, [newScore](int score) { return score <= newScore; });
    if (beaten == historyKillTop.end()) return -1;
    // Taken before the insertion, which invalidates the iterator.
    const int place = static_cast<int>(beaten - historyKillTop.begin());
    historyKillTop.insert(beaten, newScore);
    historyKillTop.pop_back();
    return place;
}
