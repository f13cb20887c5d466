#pragma once

#include <optional>

#include "engine/core/node.h"

namespace engine {

/// The on-screen stick. A press anywhere on its node brings the base to that point, and dragging feeds the two axes.
class Joystick : public Component {
public:
    void OnCreate() override;
    void OnPointer(const PointerEvent& event) override;
    void OnDisable() override { Release(); }
    bool IsHeld() const { return pointer.has_value(); }

    /// A child of this node, and a child of that.
    Ref<Node> base;
    Ref<Node> knob;
    /// How far the knob travels, in canvas units; a longer drag pulls the base along.
    float radius = 48;
    /// The share of `radius` within which the stick counts as centred.
    float deadZone = 0.15f;

private:
    void Release();

    std::optional<int> pointer;
    Vec3 restPosition{0};
};

}  // namespace engine
