/*
 * Turns presses and drags along a track into a value from 0 to 1, shown by the fill and the
 * handle.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace engine {

void Slider::SetValue(float newValue) {
    // A value that is not a number fails the comparison and becomes 0.
    newValue = newValue > 0 ? std::min(newValue, 1.f) : 0;
    if (value == newValue) return;
    value = newValue;
    Show();
    onValueChanged.Invoke(value);
}

void Slider::Show() {
    if (fill) fill->fillAmount = value;
    // Moves the anchors alone; the handle follows at the next layout pass.
    if (handle) handle->anchorMin.x = handle->anchorMax.x = value;
}

void Slider::OnPointer(const PointerEvent& event) {
    if (!handle) return;
    Control::OnPointer(event);
    if (event.kind != PointerEvent::Kind::Down && event.kind != PointerEvent::Kind::Drag) return;
    const Rect track = handle->GetNode().GetAbove<UiRect>(1)->OnCanvas();
    SetValue((event.position.x - track.min.x) / track.Size().x);
}

}  // namespace engine
