#pragma once

#include "engine/core/math.h"

namespace engine {

/// What a finger or the mouse did to a node. All but `Enter` and `Exit` go to the node that took the press.
struct PointerEvent {
    enum class Kind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

    Kind kind = Kind::Enter;
    int pointer = 0;
    /// Canvas units from the middle of the screen.
    Vec2 position{0};
};

}  // namespace engine
