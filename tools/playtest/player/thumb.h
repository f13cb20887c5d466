#pragma once

#include "engine/core/math.h"

/// A thumb on the on-screen joystick. The game feels what it does at the next step.
class Thumb {
public:
    /// Presses if need be, and pushes the stick this way; a length of 1 is all the way.
    void Push(engine::Vec2 deflection);
    void Lift();

private:
    bool isDown = false;
};
