/*
 * Rebuilds a run's boosts at level 0 with pointers to the table's rows, and caps each level at its
 * row's maximum.
 */
#include "data/records/this_game_gz.h"

#include "data/resources/rescoures_manager.h"

void BattleBuyGZ::ValueSet() {
    if (lv < thisGz->maxLv) return;
    lv = thisGz->maxLv;
    isFullLv = true;
}

void ThisGameGZ::BattleBuyDicSet() {
    battleBuyDic.clear();
    for (const auto& [kind, row] : RescouresManager::GetConfig<BattleBuyConfig>()->dic) {
        battleBuyDic.insert(kind, BattleBuyGZ(&row));
    }
}
