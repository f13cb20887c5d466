/*
 * Draws a line of points as one stretched rectangle per segment; fewer than two points draw none.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/painter.h"

namespace engine {

void LineRenderer::Draw(Painter& painter) const {
    painter.LeaveSpaceOf(GetNode());
    const Patch stroke = painter.Solid({{0, -width / 2}, {1, width / 2}});
    for (std::size_t i = 1; i < points.size(); ++i) {
        // The normal has unit length, so only the length stretches, not the width.
        const Vec2 along(points[i] - points[i - 1]);
        painter.Draw(stroke, {along, Normalized(Vec2(-along.y, along.x)), Vec2(points[i - 1])}, color);
    }
}

}  // namespace engine
