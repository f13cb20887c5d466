/*
 * Keeps one ground state for each cell of a walled rectangle centred on the origin, and answers
 * questions about position, remaining cells and lava. `cells` and `grounds` run in parallel, and
 * `IndexOf` must match the order in which the constructor fills them.
 */
#include "campaign/field_map.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kLavaMargin = 0.16f;
constexpr float kStride = 0.2f;

}  // namespace

FieldMap::FieldMap(Vec2i halfSize) : half(halfSize) {
    for (int y = -half.y; y < half.y; ++y) {
        for (int x = -half.x; x < half.x; ++x) cells.emplace_back(x, y);
    }
    grounds.assign(cells.size(), Ground::Unseen);
}

Vec2 FieldMap::Confined(Vec2 point) const {
    return glm::clamp(point, Vec2(-half), Vec2(half));
}

Vec2i FieldMap::CellAt(Vec2 point) const {
    // The upper bound is `half - 1` because a point on the far wall floors to `half`, one past the
    // last cell.
    return glm::clamp(Vec2i(glm::floor(point)), -half, half - 1);
}

bool FieldMap::Contains(Vec2i cell) const {
    return cell == glm::clamp(cell, -half, half - 1);
}

std::size_t FieldMap::IndexOf(Vec2i cell) const {
    // With `half` (2, 1), cell (1, 0) gives 1 * 4 + 3 = 7, the last of 8.
    const int index = (cell.y + half.y) * 2 * half.x + cell.x + half.x;
    return static_cast<std::size_t>(index);
}

bool FieldMap::IsUnclaimed(Vec2i cell) const {
    // `Contains` goes first because `At` does not check bounds.
    return Contains(cell) && (At(cell) == Ground::Blighted || At(cell) == Ground::Unseen);
}

int FieldMap::CellsLeft() const {
    return static_cast<int>(std::ranges::count_if(cells, [this](Vec2i cell) { return IsUnclaimed(cell); }));
}

bool FieldMap::BrushesLava(Vec2 from, Vec2 to) const {
    // A walk of 0.5 gets 3 samples, never more than `kStride` apart; the start itself is not
    // tested.
    const int steps = 1 + static_cast<int>(glm::distance(from, to) / kStride);
    for (int step = 1; step <= steps; ++step) {
        const Vec2 point = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            if (At(CellAt(point + corner * kLavaMargin)) == Ground::Lava) return true;
        }
    }
    return false;
}
