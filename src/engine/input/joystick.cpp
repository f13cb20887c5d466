/*
 * Turns the drags of one pointer into a stick deflection, from the press that claims the joystick
 * until that pointer goes up or the component is disabled.
 */
#include "engine/input/joystick.h"

#include "engine/input/input.h"
#include "engine/ui/pointer_event.h"

namespace engine {

void Joystick::OnCreate() {
    restPosition = base->LocalPosition();
}

void Joystick::OnPointer(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    // Further pointers are ignored while one is held.
    if (event.kind == Kind::Down && !pointer) {
        pointer = event.pointer;
        base->SetPosition({event.position, 0});
    }
    if (pointer != event.pointer) return;
    if (event.kind == Kind::Up) Release();
    if (event.kind != Kind::Drag) return;

    Vec2 offset = event.position - Vec2(base->Position());
    // With a radius of 48, a drag of 60 moves the base 12 towards the pointer.
    if (glm::length(offset) > radius) {
        offset = Normalized(offset) * radius;
        base->SetPosition({event.position - offset, 0});
    }
    knob->LocalPosition() = {offset, 0};
    Controls().SetStick(glm::length(offset) > radius * deadZone ? offset / radius : Vec2(0));
}

void Joystick::Release() {
    pointer.reset();
    base->LocalPosition() = restPosition;
    knob->LocalPosition() = Vec3(0);
    Controls().SetStick(Vec2(0));
}

}  // namespace engine
