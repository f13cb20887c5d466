/*
 * Tests circles, boxes and tile layers against each other in world space. `Overlaps` puts the pair
 * in the order of their kinds and picks one test for it; tile layers are broken down into unit
 * boxes that go through `Overlaps` again. Shapes that merely touch do not overlap.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>

#include "engine/graphics/tile_layer.h"

namespace engine {

namespace {

Vec2 Perpendicular(Vec2 axis) {
    return {-axis.y, axis.x};
}

/// How far a box reaches from its centre along a unit direction.
float Reach(const Shape& box, Vec2 direction) {
    return std::abs(glm::dot(box.axis, direction)) * box.halfSize.x +
           std::abs(glm::dot(Perpendicular(box.axis), direction)) * box.halfSize.y;
}

// Two boxes are apart exactly if their extents are apart along one of their four side directions.
bool BoxMeetsBox(const Shape& a, const Shape& b) {
    return std::ranges::all_of(
        std::array{a.axis, Perpendicular(a.axis), b.axis, Perpendicular(b.axis)},
        [&](Vec2 axis) { return std::abs(glm::dot(b.centre - a.centre, axis)) < Reach(a, axis) + Reach(b, axis); });
}

bool CircleMeetsBox(const Shape& circle, const Shape& box) {
    const Vec2 offset = circle.centre - box.centre;
    const Vec2 local(glm::dot(offset, box.axis), glm::dot(offset, Perpendicular(box.axis)));
    // What is left after clamping leads from the box's nearest point to the circle's centre, and
    // is zero inside. For half sizes of 1 and a centre at (3, 0.5) it is (2, 0), so the radius
    // must exceed 2.
    const Vec2 outside = local - glm::clamp(local, -box.halfSize, box.halfSize);
    return glm::dot(outside, outside) < circle.halfSize.x * circle.halfSize.x;
}

bool MeetsTiles(const Shape& shape, const Shape& layer) {
    const Rect painted = layer.tiles->Bounds();
    const Rect area = shape.Bounds();
    // Clamping bounds the loop by the painted block, however large the shape. A shape wholly
    // beside the block still visits border cells, and the exact test turns it down.
    const Vec2i first = glm::floor(glm::clamp(area.min - layer.centre, painted.min, painted.max));
    const Vec2i last = glm::floor(glm::clamp(area.max - layer.centre, painted.min, painted.max));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!layer.tiles->TileAt({x, y})) continue;
            if (shape.Overlaps(Shape::Box(layer.centre + Vec2(x, y) + 0.5f, Vec2(0.5f)))) return true;
        }
    }
    return false;
}

}  // namespace

Rect Shape::Bounds() const {
    if (kind == Kind::Tiles) return {centre + tiles->Bounds().min, centre + tiles->Bounds().max};
    const Vec2 along = glm::abs(axis);
    // An axis of (0.6, 0.8) with half sizes (2, 1) reaches (1.2 + 0.8, 1.6 + 0.6) = (2, 2.2).
    return Rect::Around(centre, along * halfSize.x + Vec2(along.y, along.x) * halfSize.y);
}

bool Shape::Overlaps(const Shape& other) const {
    // From here on `other` has the same kind or a later one, so the mirrored cases need no tests
    // of their own.
    if (other.kind < kind) return other.Overlaps(*this);
    if (other.kind == Kind::Tiles) return kind != Kind::Tiles && other.tiles && MeetsTiles(*this, other);
    if (kind == Kind::Box) return BoxMeetsBox(*this, other);
    if (other.kind == Kind::Box) return CircleMeetsBox(*this, other);
    return glm::distance(centre, other.centre) < halfSize.x + other.halfSize.x;
}

}  // namespace engine
