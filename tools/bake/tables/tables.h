#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

namespace bake {

/// Every table that the game loads.
struct Tables {
    AchievementOpenConfig achievements;
    AllGameConfig allGame;
    BattleBuyConfig boosts;
    BulletConfig heroBullets;
    DataConfig data;
    EnemyBulletConfig enemyBullets;
    EnemyConfig enemies;
    LvConfig levels;
    PropConfig pickups;
    ShoppingConfig shop;
    TeammateConfig heroes;
    WeaponStarConfig stars;
};

/// The file below the asset sources in which designers keep a table.
template <class T>
std::string SourceOf(const T& /*table*/) {
    return T::FileOf(T::assetName);
}
inline std::string SourceOf(const EnemyConfig& /*table*/) {
    return "tables/enemies.csv";
}
inline std::string SourceOf(const TeammateConfig& /*table*/) {
    return "tables/heroes.csv";
}
inline std::string SourceOf(const LvConfig& /*table*/) {
    return "tables/levels.csv";
}

/// Throws at the first cell that cannot be read, naming its file, row and column.
Tables ReadTables(const std::filesystem::path& sourceAssets);

void WriteTables(const Tables& tables, const std::filesystem::path& bakedAssets);

}  // namespace bake
