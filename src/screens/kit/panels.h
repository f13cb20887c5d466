#pragma once

#include "engine/ui/ui_rect.h"

namespace kit {

enum class Surface { Lacquer, Ebony, Paper };

/// Makes a template's root cover the screen.
void FillScreen(engine::Node& window);

/// A large framed board with fretted corners. Keep its content 28 units from the edge.
engine::Node& Panel(engine::Node& parent, const engine::Placement& placement, Surface surface = Surface::Ebony);
/// A slim gold-rimmed strip for a line of content, 40 units high or more.
engine::Node& Plate(engine::Node& parent, const engine::Placement& placement, Surface surface = Surface::Ebony);
/// A raised tile and a sunken well, for the items on a panel. They are light on paper and dark on the other surfaces.
engine::Node& Card(engine::Node& parent, const engine::Placement& placement, Surface surface = Surface::Ebony);
engine::Node& Slot(engine::Node& parent, const engine::Placement& placement, Surface surface = Surface::Ebony);
/// The golden frame around a chosen card or slot; inactive at first.
engine::Node& SelectedLook(engine::Node& card);
/// A gold-rimmed disc with an icon on it.
engine::Node& Medallion(engine::Node& parent, std::string_view icon, const engine::Placement& placement,
                        Surface surface = Surface::Lacquer);
/// A golden cloud to either side of `parent`. Add them first, so that they lie behind its other children.
void Clouds(engine::Node& parent, float scale = 1);
/// A title on a red board between clouds; about 68 units high.
engine::Node& Plaque(engine::Node& parent, std::string_view term, const engine::Placement& placement);

/// Turns a template's root into a modal dialog: a dimmer, and a panel with the title astride its top edge. Gives the
/// panel, whose top 48 units belong to the title. It fits every screen up to a size of 920 by 650.
engine::Node& Dialog(engine::Node& window, std::string_view titleTerm, engine::Vec2 size,
                     Surface surface = Surface::Paper);

}  // namespace kit
