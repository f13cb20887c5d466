#pragma once

#include "data/config/enemy_config.h"
#include "data/config/lv_config.h"

/// The stats of one enemy kind, scaled for a level and a difficulty.
class EnemyGZ {
public:
    EnemyGZ() = default;
    EnemyGZ(const EnemyConfigGZ* row, const LvConfigGZ* thisLvGz, int hardLv);

    const EnemyConfigGZ* thisGz = nullptr;
    int hpMax = 0;
    int touchAtt = 0;
    float actionCd = 0;
    float shootDis = 0;
    int bulletAtt = 0;
    int trapAtt = 0;

private:
    void LvAdd(const LvConfigGZ& thisLvGz, int hardLv);
};
