#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace kit {

/// A dark trough, 16 to 32 units high, with a coloured filling. Gives the filling; the trough is its parent.
engine::Image& Bar(engine::Node& parent, const engine::Placement& placement, engine::Color colour);
/// A bar that shows a slider's value and takes no input.
engine::Slider& Gauge(engine::Node& parent, const engine::Placement& placement, engine::Color colour);

/// A number on a plate about 46 units high, with an icon over its left end. Gives the number; the plate is its parent.
engine::Label& Counter(engine::Node& parent, std::string_view icon, const engine::Placement& placement,
                       engine::Color colour);
engine::Label& MoneyCounter(engine::Node& parent, const engine::Placement& placement);
engine::Label& KillCounter(engine::Node& parent, const engine::Placement& placement);

}  // namespace kit
