#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/signal.h"

namespace engine {

/// What all controls share: the node's whole rectangle takes the pointer, and a face shows hover and press.
class Control : public Component {
public:
    bool IsHovered() const { return hovering > 0; }
    bool IsPressed() const { return pressing > 0; }

    void OnPointer(const PointerEvent& event) override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;

    /// Grows under the pointer and shrinks while pressed; its own scale is taken to be 1. A child of the control's
    /// node, so that the touch area stands still.
    Ref<Node> face;
    /// Shown under the pointer, and while pressed. Both are optional.
    Ref<Node> hoverLook;
    Ref<Node> pressedLook;

private:
    void ShowState();

    int hovering = 0;
    int pressing = 0;
};

class Button : public Control {
public:
    void OnPointer(const PointerEvent& event) override;

    Signal<> onClick;
};

}  // namespace engine
