#pragma once

#include <vector>

#include "engine/graphics/drawable.h"

namespace engine {

/// A line through points given in world space.
class LineRenderer : public Drawable {
public:
    void Draw(Painter& painter) const override;

    std::vector<Vec3> points;
    float width = 0.05f;
};

}  // namespace engine
