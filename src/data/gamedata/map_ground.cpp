/*
 * Works out how likely hell is on each cell: `Of` sets the chance at the edge and the depth of the
 * band, `ChanceAtDepth` fades the one over the other, and `HellChance` exempts the centre for both
 * the draw and the list.
 */
#include "data/gamedata/map_ground.h"

#include "engine/core/random.h"

namespace {

/// The map's width and height together, for each cell of depth that hell reaches.
constexpr int kCellsPerHellDepth = 8;
constexpr int kPercent = 100;

}  // namespace

MapGround MapGround::Of(engine::Vec2i half, float polluteCoe) {
    const engine::Vec2i gridSize = half * 2;
    return {.half = half,
            .trapProbability = static_cast<int>(polluteCoe * kPercent),
            .trapMargin = (gridSize.x + gridSize.y) / kCellsPerHellDepth};
}

int MapGround::HellChance(engine::Vec2i cell) const {
    return IsCentre(engine::Vec3i(cell, 0)) ? 0 : ChanceAtDepth(cell);
}

bool MapGround::DrawsHell(engine::Vec2i cell) const {
    return engine::Rng().Range(0, kPercent) < HellChance(cell);
}

int MapGround::ChanceAtDepth(engine::Vec2i cell) const {
    // Width and height that add up to less than 8 give no depth, and the division below needs one.
    if (trapMargin == 0) return 0;
    const auto distanceFromEdge = static_cast<float>(-CellsOutside(cell, half));
    // For half size 8 by 8 and `polluteCoe` 0.5 the margin is 4: 50 at the edge, 25 at depth 2,
    // and below 0 from depth 5 on, hence the `<= 0` in `SureGround`.
    return engine::RoundToInt((1 - distanceFromEdge / static_cast<float>(trapMargin)) *
                              static_cast<float>(trapProbability));
}

std::vector<engine::Vec3i> MapGround::SureGround() const {
    std::vector<engine::Vec3i> cells;
    for (int x = -half.x; x < half.x; ++x) {
        for (int y = -half.y; y < half.y; ++y) {
            if (HellChance({x, y}) <= 0) cells.emplace_back(x, y, 0);
        }
    }
    return cells;
}
