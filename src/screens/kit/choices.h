#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "screens/kit/buttons.h"

namespace kit {

/// A bar with a knob to drag.
engine::Slider& DragSlider(engine::Node& parent, std::string_view name, const engine::Placement& placement);
/// A box to tick, with its caption to the right.
engine::Toggle& CheckBox(engine::Node& parent, std::string_view term, const engine::Placement& placement,
                         const Style& look = style::paperLabel);
/// A card that wears a golden frame while it is on. Its content goes under `face`.
engine::Toggle& CardToggle(engine::Node& parent, std::string_view name, const engine::Placement& placement,
                           Surface surface = Surface::Ebony);
/// A choice between final texts. Its list opens downwards and covers only what was added before it, so add it last.
engine::Dropdown& DropdownList(engine::Node& parent, std::string_view name, const engine::Placement& placement,
                               const std::vector<std::string>& options);

}  // namespace kit
