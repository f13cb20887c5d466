#pragma once

#include "engine/core/node.h"

namespace engine {

/// Points of a rectangle, from (0, 0) at its lower left to (1, 1) at its upper right.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
}  // namespace anchor

/// Where a rectangle goes within its parent's. With both anchors on one point, `size` is its size; with them apart it
/// stretches between them and `size` is added. `position` leads from the anchors to its `pivot`, with y up.
struct Placement {
    Vec2 anchorMin = anchor::centre;
    Vec2 anchorMax = anchor::centre;
    Vec2 pivot = anchor::centre;
    Vec2 position{0};
    Vec2 size{0};
};

/// Lays the rectangle's own `point` on that point of the parent, and moves it by `position`.
inline Placement At(Vec2 point, Vec2 position, Vec2 size) {
    return {point, point, point, position, size};
}
inline Placement Centred(Vec2 position, Vec2 size) {
    return At(anchor::centre, position, size);
}
/// Fills the parent, less these margins.
inline Placement Fill(float left, float top, float right, float bottom) {
    return {Vec2(0), Vec2(1), anchor::centre, Vec2(left - right, bottom - top) * 0.5f, {-left - right, -top - bottom}};
}
inline Placement Fill(float margin = 0) {
    return Fill(margin, margin, margin, margin);
}

/// Gives its node a rectangle, whose pivot is the node's origin. Outside a canvas the anchors mean nothing.
class UiRect : public Component {
public:
    /// In the node's own space, as of the last layout.
    Rect Local() const {
        const Vec2 whole = size + stretch;
        return {-pivot * whole, (Vec2(1) - pivot) * whole};
    }
    /// The upright box around it, in canvas units from the middle of the screen.
    Rect OnCanvas() const;

    Vec2 anchorMin = anchor::centre;
    Vec2 anchorMax = anchor::centre;
    Vec2 pivot = anchor::centre;
    Vec2 size{0};
    /// What the anchors span; the layout writes it.
    Vec2 stretch{0};
};

UiRect& Place(Node& node, const Placement& placement);
/// A new child with a rectangle.
Node& AddRect(Node& parent, std::string_view name, const Placement& placement = Fill());

}  // namespace engine
