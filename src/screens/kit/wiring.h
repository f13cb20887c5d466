#pragma once

#include <functional>

#include "engine/ui/control.h"

namespace kit {

/// Gives a control the sounds of these indexes, for the pointer's entering and for a click.
void WireSounds(engine::Control& control, int enterSound, int clickSound);
/// Binds a button's action, and then its sounds.
void Wire(engine::Button& button, std::function<void()> action, int enterSound, int clickSound);

}  // namespace kit
