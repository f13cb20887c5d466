#pragma once

#include "engine/physics/collider.h"

/// A stand-in that paces between the sides of a box.
class Test_Enemy : public engine::Component {
public:
    void Update() override;

    engine::Ref<engine::BoxCollider> movementBounds;
    /// Negative while it walks left.
    float speed = 5;
};

/// A stand-in that heads for a point, and on through it.
class EnemySingleMove : public engine::Component {
public:
    void SetTargetPos(engine::Vec3 target);
    void Update() override;

    float moveSpeed = 0;
    engine::Vec3 faction{0};
};
