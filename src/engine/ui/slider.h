#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// A value from 0 to 1 along a bar. With a `handle` the player drags it; without one it is a gauge.
class Slider : public Control {
public:
    float Value() const { return value; }
    /// Clamped; what is not a number counts as 0. A change fires `onValueChanged`.
    void SetValue(float newValue);

    void OnCreate() override { Show(); }
    void OnPointer(const PointerEvent& event) override;

    /// Its fill amount follows the value.
    Ref<Image> fill;
    /// Travels across its parent's rectangle, from the left edge to the right.
    Ref<UiRect> handle;
    Signal<float> onValueChanged;

private:
    void Show();

    float value = 0;
};

}  // namespace engine
