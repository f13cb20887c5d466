#pragma once

#include "engine/core/node.h"
#include "engine/time/clock.h"

namespace engine {

/// Carries its node along at a steady velocity.
class RigidBody : public Component {
public:
    void FixedUpdate() override { GetNode().Translate(Vec3(velocity * Clock::kFixedStep, 0)); }

    Vec2 velocity{0};
};

}  // namespace engine
