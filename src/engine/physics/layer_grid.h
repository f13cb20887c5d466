#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

/// The shapes of one physics layer, sorted into a uniform grid once they are too many to try one by one.
class LayerGrid {
public:
    void Clear();
    void Add(const Shape& shape);
    /// To be called between the last `Add` and the first query.
    void Build();

    const Shape& At(std::size_t index) const { return shapes[index]; }

    /// Calls `visit` with the index of every shape that overlaps `shape`.
    void ForEachOverlap(const Shape& shape, const auto& visit) const {
        const Rect area = shape.Bounds();
        const auto tryOne = [&](std::size_t i) {
            if (bounds[i].Overlaps(area) && shapes[i].Overlaps(shape)) visit(i);
        };
        if (cellStarts.empty()) {
            for (std::size_t i = 0; i < shapes.size(); ++i) tryOne(i);
            return;
        }
        const Vec2i first = CellOf(area.min - reach);
        const Vec2i last = CellOf(area.max + reach);
        for (int y = first.y; y <= last.y; ++y) {
            const std::uint32_t end = cellStarts[IndexOf({last.x, y}) + 1];
            for (std::uint32_t i = cellStarts[IndexOf({first.x, y})]; i < end; ++i) tryOne(sorted[i]);
        }
    }

private:
    static constexpr int kSide = 48;
    static constexpr float kCellSize = 1;

    /// The grid lies around the origin; its border cells take whatever is beyond it.
    static Vec2i CellOf(Vec2 point) {
        const auto along = [](float v) {
            return static_cast<int>(std::clamp(v / kCellSize + kSide / 2.f, 0.f, kSide - 1.f));
        };
        return {along(point.x), along(point.y)};
    }
    static std::size_t IndexOf(Vec2i cell) {
        return static_cast<std::size_t>(cell.y) * kSide + static_cast<std::size_t>(cell.x);
    }

    std::vector<Shape> shapes;
    std::vector<Rect> bounds;
    /// A shape is filed under its centre, so queries look this much farther.
    Vec2 reach{0};
    std::vector<std::uint32_t> cellStarts;
    std::vector<std::uint32_t> sorted;
};

}  // namespace engine
