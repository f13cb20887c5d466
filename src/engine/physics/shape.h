#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class TileLayer;

/// A collider's outline in world space.
struct Shape {
    enum class Kind : unsigned char { Circle, Box, Tiles };

    static Shape Circle(Vec2 centre, float radius) { return {centre, Vec2(radius), {1, 0}, Kind::Circle}; }
    /// `axis` is the unit vector along the box's own x.
    static Shape Box(Vec2 centre, Vec2 halfSize, Vec2 axis = {1, 0}) { return {centre, halfSize, axis, Kind::Box}; }

    Rect Bounds() const;
    bool Overlaps(const Shape& other) const;

    Vec2 centre{0};
    Vec2 halfSize{0};
    Vec2 axis{1, 0};
    Kind kind = Kind::Circle;
    /// For `Tiles`: the layer whose cell (0, 0) has its lower left corner at `centre`.
    Ref<TileLayer> tiles;
};

}  // namespace engine
