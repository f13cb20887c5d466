#pragma once

#include "engine/core/node.h"

/// The first picture of the game: its title over a setting sun, and the band on the march. So that it is there at
/// once, it has no text and draws nothing from the menus' atlas.
void BuildTitleCard(engine::Node& screen);
