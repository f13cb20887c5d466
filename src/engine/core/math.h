#pragma once

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// The y axis points up, in the world and on a canvas alike.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
/// Art is measured in pixels of a 720-line screen; this many make one world unit.
inline constexpr float kPixelsPerUnit = 64;

/// The nearest integer; halves go to the even one.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Turned counter-clockwise.
inline Vec2 Rotated(Vec2 vector, float degrees) {
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 halfSize) { return {centre - halfSize, centre + halfSize}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// Maps the points of one space into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    /// The point that maps to `point`; zero where the space is squashed flat.
    Vec2 Inverse(Vec2 point) const {
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (area == 0) return Vec2(0);
        const Vec2 p = point - origin;
        return Vec2(p.x * yAxis.y - p.y * yAxis.x, p.y * xAxis.x - p.x * xAxis.y) / area;
    }
};

}  // namespace engine
