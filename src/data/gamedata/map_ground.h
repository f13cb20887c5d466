#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/math.h"

/// How far a cell lies outside a map of this half size: 1 on the walls, 0 at the edge of the ground, less further in.
inline int CellsOutside(engine::Vec2i cell, engine::Vec2i half) {
    return std::max({-half.x - cell.x, cell.x - half.x + 1, -half.y - cell.y, cell.y - half.y + 1});
}

/// The ground of a battlefield before its cells are drawn: which of them can turn to hell, and how likely that is.
/// The map builder draws by it, and the table check asks it what a level's maps can come to.
struct MapGround {
    /// Where the band starts. Never hell, however narrow the map.
    static constexpr std::array<engine::Vec3i, 4> kCentreCells{{{0, 0, 0}, {-1, -1, 0}, {-1, 0, 0}, {0, -1, 0}}};

    /// A map of this half size, in cells, on a level with the chance `polluteCoe` of hell at the edge.
    static MapGround Of(engine::Vec2i half, float polluteCoe);

    /// Whether the band starts on this cell.
    static bool IsCentre(engine::Vec3i cell) { return std::ranges::count(kCentreCells, cell) > 0; }

    /// The chance in percent that a cell turns to hell.
    int HellChance(engine::Vec2i cell) const;
    /// Draws whether the cell turns to hell.
    bool DrawsHell(engine::Vec2i cell) const;
    /// The chance that the cell would have by its depth alone, were the centre not kept safe.
    int ChanceAtDepth(engine::Vec2i cell) const;
    /// The cells that stay ground whatever is drawn, column by column, in the order in which the builder lists them.
    std::vector<engine::Vec3i> SureGround() const;

    engine::Vec2i half{0};
    /// The chance in percent of hell at the edge, and the depth in cells at which it has fallen to none.
    int trapProbability = 50;
    int trapMargin = 3;
};
