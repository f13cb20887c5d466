/*
 * Stops the start with an exception when an asset that the game cannot do without does not load.
 * The indexes are read first, then the tables are fetched one by one through RescouresManager.
 */
#include "app/essentials.h"

#include <stdexcept>

#include "data/config/achievement_open_config.h"
#include "data/config/all_game_config.h"
#include "data/config/battle_buy_config.h"
#include "data/config/bullet_config.h"
#include "data/config/data_config.h"
#include "data/config/enemy_config.h"
#include "data/config/lv_config.h"
#include "data/config/prop_config.h"
#include "data/config/shopping_config.h"
#include "data/config/teammate_config.h"
#include "data/config/weapon_star_config.h"
#include "data/resources/rescoures_manager.h"

namespace {

// The fold runs from left to right, so of several missing tables the first in the list is the one
// named.
template <class... Tables>
void RequireTables() {
    // Takes an untyped pointer, so that one check serves tables of different types.
    const auto require = [](const void* table, const std::string& file) {
        if (!table) throw std::runtime_error("The game cannot start without " + engine::Assets::PathOf(file));
    };
    (require(RescouresManager::GetConfig<Tables>(), Tables::FileOf(Tables::assetName)), ...);
}

}  // namespace

void RequireEssentials() {
    for (const char* index : {"sprites.json", "tiles.json", "dolls.json", "terms.json"}) engine::Store().Index(index);
    RequireTables<AchievementOpenConfig, AllGameConfig, BattleBuyConfig, BulletConfig, DataConfig, EnemyBulletConfig,
                  EnemyConfig, LvConfig, PropConfig, ShoppingConfig, TeammateConfig, WeaponStarConfig>();
}
