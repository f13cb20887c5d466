#include "player/thumb.h"

#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/ui/canvas.h"
#include "flow/game/game_manager.h"

using namespace engine;
using Action = PointerInput::Action;

namespace {

/// Not the finger that taps buttons, so both can be down at once.
constexpr int kFinger = 2;

void Feed(Action action, Vec2 point) {
    Controls().Feed({action, kFinger, Canvas::ToScreen(point)});
}

}  // namespace

Vec2 Thumb::Home() const {
    return home.value_or(Canvas::Size() * Vec2(-0.3f, -0.2f));
}

void Thumb::Push(Vec2 deflection) {
    const Joystick& stick = *GameManager::Instance->joystick1;
    // A window or a change of scene takes the stick out of the hand.
    if (!stick.IsHeld()) Lift();
    if (!isDown) Feed(Action::Down, Home());
    isDown = true;
    if (glm::length(deflection) > 1) deflection = Normalized(deflection);
    Feed(Action::Move, Home() + deflection * stick.radius);
}

void Thumb::Lift() {
    if (!isDown) return;
    Feed(Action::Up, Home());
    Feed(Action::Leave, Home());
    isDown = false;
}
