/*
 * Builds records by joining table rows with the player's current state. Order matters: a new run
 * reads the permanent record, and an enemy reads the run, so each must be in place in
 * `GameManager` first.
 */
#include "battle/spawn/record_factories.h"

#include "data/gamedata/keys.h"
#include "data/resources/rescoures_manager.h"
#include "flow/game/game_manager.h"

namespace InstanceManager {

AllGameGZ InsAllGameGz() {
    AllGameGZ progress(RescouresManager::GetConfig<AllGameConfig>());
    progress.ShoppingDicSet();
    progress.PropertyDicSet();
    progress.AchievementOpenDicSet();
    return progress;
}

ThisGameGZ InsNewThisGameGZ() {
    ThisGameGZ run;
    run.BattleBuyDicSet();
    run.hardLv = GameManager::Instance->allGameGz.hardMaxLvOpen;
    return run;
}

TeammateGZ InsTeammateGz(std::string_view weaponKind, int lv) {
    // Looks up the weapon kind, then the level within it; both must exist in the table.
    return InsTeammateGz(&RescouresManager::GetConfig<TeammateConfig>()->dic.at(weaponKind).at(lv));
}

TeammateGZ InsTeammateGz(const TeammateConfigGZ* gz) {
    return TeammateGZ(gz);
}

EnemyGZ InsEnemyGZ(std::string_view enemyName, const LvConfigGZ* lv) {
    // The difficulty is read from the current run at the moment of the call.
    return {&RescouresManager::GetConfig<EnemyConfig>()->dic.at(enemyName), lv,
            GameManager::Instance->thisGameGZ.hardLv};
}

EnemyGZ InsEnemyDummyGZ(const LvConfigGZ* lv) {
    return InsEnemyGZ(GameData::Dummy, lv);
}

}  // namespace InstanceManager
