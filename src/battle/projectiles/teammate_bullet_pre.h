#pragma once

#include "battle/projectiles/bullet_pre.h"
#include "engine/graphics/sprite_renderer.h"

/// A hero's shot or swing, in the colour of the hero's level.
class TeammateBulletPre final : public BulletPre, public HurtsEnemies {
public:
    /// How far the swings are drawn at scale 1.
    static constexpr float kDrawnReach = 1.5f;

    /// It may have ended, and be pooled again, when this returns.
    void Init(const BulletConfigGZ* bulletGZ, engine::Vec3 target, engine::Vec3 insPos, int heroLv, int att,
              float shootAngle, bool inVampire);
    void Att(EnemyTarget* enemy) override;

    engine::Ref<engine::SpriteRenderer> body;
    int lv = 0;
    /// Hits left before it is spent.
    int arrowCount = 0;
    bool isVampire = false;

private:
    void LvSet();
    /// How far its swing has to reach.
    float Reach() const;
    void SpawnBoom() override;
};
