#pragma once

#include <algorithm>

#include "engine/core/node.h"

/// How far a cell lies outside a map of this half size: 1 on the walls, 0 at the edge of the ground, less further in.
inline int CellsOutside(engine::Vec2i cell, engine::Vec2i half) {
    return std::max({-half.x - cell.x, cell.x - half.x + 1, -half.y - cell.y, cell.y - half.y + 1});
}

/// Dresses the walls of a map of this half size with braziers and banners, and the waste beyond them with graves and
/// trees. It is only looked at, so it draws none of the game's random numbers.
void BuildScenery(engine::Node& area, engine::Vec2i half);

/// Sparks that rise from a hell cell.
void AddEmbers(engine::Node& area, engine::Vec2i cell);
