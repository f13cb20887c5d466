#pragma once

#include <optional>

#include "engine/core/math.h"

/// A thumb on the on-screen joystick. The game feels what it does at the next step.
class Thumb {
public:
    /// Presses at `home`, a point of the canvas; without it, low on the left, clear of the battle display's buttons.
    explicit Thumb(std::optional<engine::Vec2> home = {}) : home(home) {}

    /// Presses if need be, and pushes the stick this way; a length of 1 is all the way.
    void Push(engine::Vec2 deflection);
    void Lift();

private:
    engine::Vec2 Home() const;

    std::optional<engine::Vec2> home;
    bool isDown = false;
};
