#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

/// A stand-in for trying out movement and shooting in a scene of its own.
class Test_PlayerControl : public engine::Component {
public:
    void OnStart() override;
    void Update() override;

    float speed = 5;
    float acceleration = 2;
    float deceleration = 2;
    float currentSpeed = 0;
    /// A step that would leave it is not taken.
    engine::Ref<engine::BoxCollider> movementBounds;
    /// The key of a template with a `Test_PlayerBullet`.
    std::string test_bulletGo;
    engine::Ref<engine::Node> bulletArea;

private:
    engine::Routine ShootIE();
};

/// Flies to the right for a second.
class Test_PlayerBullet : public engine::Component {
public:
    void Init(engine::Vec3 insPos);

    engine::Ref<engine::RigidBody> rb;
};
