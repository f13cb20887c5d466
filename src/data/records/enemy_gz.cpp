/*
 * Works out an enemy's stats in two stages, first from its row and the level's shares, then from
 * the difficulty. The second stage builds on the results of the first, so the two raises compound.
 * The row is kept by pointer and must outlive the object.
 */
#include "data/records/enemy_gz.h"

#include "data/config/data_config.h"
#include "data/gamedata/keys.h"
#include "data/resources/rescoures_manager.h"

namespace {

int Scaled(int value, float share) {
    // The cast cuts towards zero: 15 raised by a share of 0.25 is 18.75 and gives 18.
    return static_cast<int>(static_cast<float>(value) * (1 + share));
}

}  // namespace

EnemyGZ::EnemyGZ(const EnemyConfigGZ* row, const LvConfigGZ* thisLvGz, int hardLv) : thisGz(row) {
    LvAdd(*thisLvGz, hardLv);
}

void EnemyGZ::LvAdd(const LvConfigGZ& thisLvGz, int hardLv) {
    hpMax = Scaled(thisGz->hpMax, thisLvGz.enemyHpAddCoe);
    touchAtt = Scaled(thisGz->touchAtt, thisLvGz.enemyAttAddCoe);
    actionCd = thisGz->actionCd * (1 + thisLvGz.enemyCdAddCoe);
    shootDis = thisGz->shootDis;
    bulletAtt = Scaled(thisGz->bulletAtt, thisLvGz.enemyAttAddCoe);
    trapAtt = Scaled(thisGz->trapAtt, thisLvGz.enemyAttAddCoe);

    // Each product is cut to a whole number, so the order of its factors can change the result.
    const DataConfig& data = *RescouresManager::GetConfig<DataConfig>();
    // Difficulty 1 makes this zero, so the level's values stand.
    const auto steps = static_cast<float>(hardLv - 1);
    const bool isBoss = thisGz->thisName == GameData::Boss;
    const float hpCoe = isBoss ? data.hardLvBossAddHpCoe : data.hardLvEnemyAddHpCoe;
    hpMax += static_cast<int>(hpCoe * static_cast<float>(hpMax) * steps);
    // Difficulty raises only a boss's health.
    if (isBoss) return;
    touchAtt += static_cast<int>(data.hardLvEnemyAddAttCoe * steps * static_cast<float>(touchAtt));
    bulletAtt += static_cast<int>(static_cast<float>(bulletAtt) * steps * data.hardLvEnemyAddAttCoe);
    trapAtt += static_cast<int>(static_cast<float>(trapAtt) * steps * data.hardLvEnemyAddAttCoe);
}
