#pragma once

#include <string>

#include "data/config/table.h"
#include "engine/core/math.h"

/// A projectile of either side.
struct BulletConfigGZ {
    std::string thisKindName;
    /// Its template and pool.
    std::string prefabName;
    std::string spriteName;
    float bulletSpeed = 0;
    /// It flies; otherwise it is a swing.
    bool isLongBullet = false;
    bool isBoomTouch = false;
    bool isBoomGetTarget = false;
    /// The template and pool of its burst.
    std::string boomPreResName;
    float bulletTriggerOffSide = 0;
    engine::Vec2 bulletBoxSize{0};
    float bulletCircleRadius = 0;
};

/// The heroes' projectiles, by weapon kind.
struct BulletConfig : RowTable<BulletConfig, BulletConfigGZ> {
    static constexpr std::string_view assetName = "BulletConfig";
};

/// The enemies' projectiles, by `EnemyConfigGZ::bulletName`.
struct EnemyBulletConfig : RowTable<EnemyBulletConfig, BulletConfigGZ> {
    static constexpr std::string_view assetName = "EnemyBulletConfig";
};
