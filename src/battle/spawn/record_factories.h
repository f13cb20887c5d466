#pragma once

#include <string_view>

#include "data/records/all_game_gz.h"
#include "data/records/enemy_gz.h"
#include "data/records/this_game_gz.h"

/// Fresh records, built from the tables.
namespace InstanceManager {

/// A new player's progress.
AllGameGZ InsAllGameGz();
/// A run that has not started, at the highest open difficulty.
ThisGameGZ InsNewThisGameGZ();
TeammateGZ InsTeammateGz(std::string_view weaponKind, int lv);
TeammateGZ InsTeammateGz(const TeammateConfigGZ* gz);
/// Scaled for that level and for the run's difficulty.
EnemyGZ InsEnemyGZ(std::string_view enemyName, const LvConfigGZ* lv);
EnemyGZ InsEnemyDummyGZ(const LvConfigGZ* lv);

}  // namespace InstanceManager
