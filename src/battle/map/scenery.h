#pragma once

#include "data/gamedata/map_ground.h"
#include "engine/core/node.h"

/// Dresses the walls of a map of this half size with braziers and banners, and the waste beyond them with graves and
/// trees. It is only looked at, so it draws none of the game's random numbers.
void BuildScenery(engine::Node& area, engine::Vec2i half);

/// Sparks that rise from a hell cell.
void AddEmbers(engine::Node& area, engine::Vec2i cell);
