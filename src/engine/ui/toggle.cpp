/*
 * Switches a toggle on and off and, within a group, makes the newest choice switch off the one
 * before it.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::OnCreate() {
    if (onLook) onLook->SetActive(on);
    if (on && group) group->chosen = this;
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    on = value;
    if (onLook) onLook->SetActive(on);
    if (on && group) {
        const Ref<Toggle> previous = std::exchange(group->chosen, this);
        // Its listeners hear false before this toggle's own hear true.
        if (previous && previous != this) previous->SetOn(false);
    }
    onValueChanged.Invoke(on);
}

void Toggle::OnPointer(const PointerEvent& event) {
    Control::OnPointer(event);
    if (event.kind == PointerEvent::Kind::Click) SetOn(group || !on);
}

}  // namespace engine
