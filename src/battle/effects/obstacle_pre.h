#pragma once

#include "engine/core/node.h"

/// A decoration that turns for ever.
class ObstaclePre : public engine::Component {
public:
    void OnStart() override;

    /// Seconds for half a turn.
    float rotateSpeed = 2;
    engine::Ref<engine::Node> midPoint;
};
