#pragma once

#include "engine/ui/label.h"

/// The pieces from which both battle displays are built.
namespace hud {

/// A strip with a medallion over its left end. Gives the strip.
engine::Node& MedallionStrip(engine::Node& parent, std::string_view icon, const engine::Placement& placement);
/// The red strip in the middle of the top edge, which shows the battle's goal and widens with the screen.
engine::Node& GoalStrip(engine::Node& parent, std::string_view icon);

/// Makes a node fade and return while it is active, to draw the eye.
void Throb(engine::Node& node);
/// Makes a node spring up whenever it is activated.
void PopIn(engine::Node& node);

/// Shows seconds to a tenth.
void ShowSeconds(engine::Label& label, float seconds);

}  // namespace hud
