/*
 * Counts the pointers over and pressing a control, and turns the counts into its look. Pointer
 * events and disabling change the counts, then ShowState applies them.
 */
#include "engine/ui/control.h"

#include <algorithm>

namespace engine {

void Control::OnPointer(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    // Counts rather than flags, so one finger leaving does not end another's hover. The floor of 0
    // absorbs an Exit that comes after OnDisable cleared the count.
    hovering = std::max(hovering + (event.kind == Kind::Enter) - (event.kind == Kind::Exit), 0);
    pressing = std::max(pressing + (event.kind == Kind::Down) - (event.kind == Kind::Up), 0);
    ShowState();
}

void Control::OnDisable() {
    hovering = 0;
    pressing = 0;
    ShowState();
}

void Control::ShowState() {
    constexpr float hoverScale = 1.04f;
    constexpr float pressScale = 0.96f;
    const float scale = IsPressed() ? pressScale : IsHovered() ? hoverScale : 1;
    if (face) face->LocalScale() = {scale, scale, 1};
    if (hoverLook) hoverLook->SetActive(IsHovered() && !IsPressed());
    if (pressedLook) pressedLook->SetActive(IsPressed());
}

void Button::OnPointer(const PointerEvent& event) {
    // The look is updated first, because a listener may destroy the button.
    Control::OnPointer(event);
    if (event.kind == PointerEvent::Kind::Click) onClick.Invoke();
}

}  // namespace engine
