/*
 * Finds the cheapest ways from one point to all cells with Dijkstra's algorithm, when a Routes is
 * constructed. The queries afterwards only read the finished tables, so a changed map needs a new
 * Routes.
 */
#include "campaign/routes.h"

#include <limits>
#include <queue>

using namespace engine;

namespace {

constexpr float kLavaCost = 12;

// A straight step costs 1 and a diagonal one about 1.41; lava adds 12 once, whether the step
// enters it or slips past its corner.
float StepCost(const FieldMap& map, Vec2i from, Vec2i to) {
    const auto isLava = [&](Vec2i cell) { return map.At(cell) == Ground::Lava; };
    const bool cutsCorner = from.x != to.x && from.y != to.y && (isLava({from.x, to.y}) || isLava({to.x, from.y}));
    return glm::length(Vec2(to - from)) + (isLava(to) || cutsCorner ? kLavaCost : 0);
}

}  // namespace

Routes::Routes(const FieldMap& fieldMap, Vec2 from)
    : map(fieldMap), start(from), costs(map.Cells().size(), std::numeric_limits<float>::max()), cameFrom(map.Cells()) {
    using Entry = std::pair<float, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const std::size_t first = map.IndexOf(map.CellAt(start));
    costs[first] = 0;
    open.emplace(0.f, first);
    while (!open.empty()) {
        const auto [cost, index] = open.top();
        open.pop();
        // Entries are not updated in the queue, so one that a cheaper way has overtaken is skipped
        // here.
        if (cost > costs[index]) continue;
        const Vec2i cell = map.Cells()[index];
        for (const Vec2i step : {Vec2i(1, 0), {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
            if (!map.Contains(cell + step)) continue;
            const std::size_t next = map.IndexOf(cell + step);
            const float total = cost + StepCost(map, cell, cell + step);
            if (total >= costs[next]) continue;
            costs[next] = total;
            cameFrom[next] = cell;
            open.emplace(total, next);
        }
    }
}

Vec2 Routes::NextTurnTo(Vec2 goal) const {
    const Vec2i here = map.CellAt(start);
    Vec2 turn = goal;
    // Steps back from the goal, cell by cell, until the straight line from the start clears the
    // lava. In the start's own cell it stops and keeps the last turn.
    for (Vec2i cell = map.CellAt(goal); map.BrushesLava(start, turn);) {
        cell = cameFrom[map.IndexOf(cell)];
        if (cell == here) break;
        turn = FieldMap::CentreOf(cell);
    }
    return turn;
}
