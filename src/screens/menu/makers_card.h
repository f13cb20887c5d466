#pragma once

#include "engine/ui/ui_rect.h"

/// The room that the makers' card needs, in canvas units.
inline constexpr engine::Vec2 kMakersCardSize{820, 500};

/// Who made the game, and what it is made with under which licence. Its text is dark: lay it on paper.
engine::Node& BuildMakersCard(engine::Node& parent, engine::Vec2 position = {0, 0});
