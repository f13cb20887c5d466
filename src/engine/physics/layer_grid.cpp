#include "engine/physics/layer_grid.h"

#include <numeric>

#include <glm/common.hpp>

namespace engine {

void LayerGrid::Clear() {
    shapes.clear();
    bounds.clear();
    cellStarts.clear();
    reach = Vec2(0);
}

void LayerGrid::Add(const Shape& shape) {
    shapes.push_back(shape);
    reach = glm::max(reach, bounds.emplace_back(shape.Bounds()).Size() * 0.5f);
}

void LayerGrid::Build() {
    constexpr std::size_t fewShapes = 48;
    if (shapes.size() <= fewShapes) return;
    // A counting sort: each cell's entry first counts its shapes, then marks its end, then its start.
    cellStarts.assign(IndexOf({0, kSide}) + 1, 0);
    for (const Rect& box : bounds) ++cellStarts[IndexOf(CellOf(box.Centre()))];
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    sorted.resize(shapes.size());
    for (std::uint32_t i = 0; i < bounds.size(); ++i) sorted[--cellStarts[IndexOf(CellOf(bounds[i].Centre()))]] = i;
}

}  // namespace engine
