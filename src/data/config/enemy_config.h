#pragma once

#include <string>

#include "data/config/table.h"

/// An enemy kind before level and difficulty have scaled it.
struct EnemyConfigGZ {
    std::string thisName;
    /// Its template and pool.
    std::string thisPrefabName;
    int hpMax = 0;
    int touchAtt = 0;
    float actionCd = 0;
    /// One of `GameData::enemyActions`.
    std::string actionKind;
    float shootDis = 0;
    /// A key of `EnemyBulletConfig`.
    std::string bulletName;
    int bulletAtt = 0;
    int trapAtt = 0;
    float speed = 0;
};

struct EnemyConfig : RowTable<EnemyConfig, EnemyConfigGZ> {
    static constexpr std::string_view assetName = "EnemyConfig";
};
