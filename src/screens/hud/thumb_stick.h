#pragma once

#include "engine/input/joystick.h"

/// Turns `node` into a canvas beneath the windows, on which a press anywhere takes hold of the stick.
engine::Joystick& BuildJoystick(engine::Node& node);
