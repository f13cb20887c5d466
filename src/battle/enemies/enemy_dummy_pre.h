#pragma once

#include "battle/enemies/enemy_target.h"

/// A straw target that stands still, hurts whoever walks into it, and always drops a pickup.
class EnemyDummyPre : public EnemyTarget {
public:
    void Init(const EnemyGZ& gz, engine::Vec3 insPos);

    engine::Ref<engine::Animator> anim;
    Figure::Sprites parts;

private:
    void OnHurt() override;
    void Dead() override;
};

void BuildEnemyDummy(engine::Node& root);
