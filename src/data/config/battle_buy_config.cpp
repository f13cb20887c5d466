/*
 * Derives three texts of each boost row from its key, overwriting what the file gave.
 */
#include "data/config/battle_buy_config.h"

#include "data/gamedata/names.h"

void BattleBuyConfig::ValueSet() {
    for (auto& [kind, row] : dic) {
        row.kind = kind;
        row.iconName = GameData::IconName(kind);
        row.introduce = "提升本局" + kind;
    }
}
