#pragma once

#include <vector>

#include "campaign/field_map.h"

/// The best ways from one point to every cell. They lead through lava only where the way round is long, or missing.
class Routes {
public:
    Routes(const FieldMap& fieldMap, engine::Vec2 from);

    /// In cells walked; one of lava counts as many.
    float CostTo(engine::Vec2i cell) const { return costs[map.IndexOf(cell)]; }
    /// The farthest point on the way to `goal` that can be walked to in a straight line.
    engine::Vec2 NextTurnTo(engine::Vec2 goal) const;

private:
    const FieldMap& map;
    engine::Vec2 start;
    std::vector<float> costs;
    std::vector<engine::Vec2i> cameFrom;
};
