#include "battle/prototypes/test_enemy.h"

#include "engine/time/clock.h"

using namespace engine;

void Test_Enemy::Update() {
    const Rect bounds = movementBounds->WorldShape().Bounds();
    const float x = GetNode().Position().x;
    // Only while it is heading out: a short frame may not bring it back inside.
    if ((x > bounds.max.x && speed > 0) || (x < bounds.min.x && speed < 0)) speed = -speed;
    GetNode().Translate({speed * Time().delta, 0, 0});
}

void EnemySingleMove::SetTargetPos(Vec3 target) {
    faction = Normalized(target - GetNode().Position());
}

void EnemySingleMove::Update() {
    GetNode().Translate(faction * moveSpeed * Time().delta);
}
