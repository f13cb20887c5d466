#pragma once

#include "engine/core/node.h"
#include "engine/input/input.h"

namespace engine {

/// Lets a key press the control on its node: the control gets the click that a tap in its middle would give it, and
/// only where such a tap would reach it. Of several that could be pressed, the frontmost is.
class Shortcut : public Component {
public:
    explicit Shortcut(Key pressedBy) : key(pressedBy) {}

    const Key key;
};

}  // namespace engine
