#pragma once

#include "engine/ui/control.h"

namespace engine {

class Toggle;

/// Keeps one of its toggles on: choosing another switches it off, and clicking it again does not.
class ToggleGroup : public Component {
private:
    friend class Toggle;
    Ref<Toggle> chosen;
};

class Toggle : public Control {
public:
    explicit Toggle(bool startsOn = false) : on(startsOn) {}

    bool IsOn() const { return on; }
    /// A change fires `onValueChanged`.
    void SetOn(bool value);

    void OnCreate() override;
    void OnPointer(const PointerEvent& event) override;

    /// Shown while it is on.
    Ref<Node> onLook;
    Ref<ToggleGroup> group;
    Signal<bool> onValueChanged;

private:
    bool on;
};

}  // namespace engine
