#pragma once

#include "battle/projectiles/bullet_pre.h"

/// An enemy's shot or swing.
class EnemyBulletPre final : public BulletPre {
public:
    /// It may have ended, and be pooled again, when this returns.
    void Init(const BulletConfigGZ* bulletGZ, engine::Vec3 target, engine::Vec3 insPos, int att, float shootAngle);
    void Att(TeammateControlPre* hero);

private:
    void SpawnBoom() override;
};
