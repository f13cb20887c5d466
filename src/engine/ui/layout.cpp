/*
 * Places a node's active children in rows, using sizes and anchor points that must already be
 * worked out. Arrange gathers the rectangles in a scratch list shared within the world, then goes
 * over the rows twice: once for the total height, once to set positions.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/world.h"

namespace engine {

namespace {

/// Kept from frame to frame, so that laying out allocates nothing.
struct Scratch {
    std::vector<UiRect*> items;
};

Vec2 SizeOfRow(std::span<UiRect* const> row, float gap) {
    // Starting at minus one gap leaves gaps just between items: widths 10 and 20 with a gap of 5
    // make 35.
    Vec2 size(-gap, 0);
    for (const UiRect* item : row)
        size = {size.x + item->Local().Size().x + gap, std::max(size.y, item->Local().Size().y)};
    return size;
}

}  // namespace

void Layout::Arrange(const Rect& area) const {
    auto& items = WorldState<Scratch>().items;
    items.clear();
    for (const auto& child : GetNode().Children()) {
        if (auto* rect = child->IsActive() ? child->Get<UiRect>() : nullptr) items.push_back(rect);
    }
    const auto forEachRow = [&](const auto& visit) {
        const auto width = static_cast<std::size_t>(columns);
        // Needs at least one column, or the loop would not advance. The last row may be shorter.
        for (std::size_t first = 0; first < items.size(); first += width) {
            const auto row = std::span(items).subspan(first, std::min(width, items.size() - first));
            visit(row, SizeOfRow(row, spacing.x));
        }
    };

    float height = -spacing.y;
    forEachRow([&](auto, Vec2 rowSize) { height += rowSize.y + spacing.y; });
    // The upper edge of the block: a height of 40 in an area of 100 at align 0.5 starts 70 above
    // the bottom.
    float top = area.min.y + (area.Size().y - height) * align.y + height;
    forEachRow([&](auto row, Vec2 rowSize) {
        float left = area.min.x + (area.Size().x - rowSize.x) * align.x;
        for (const UiRect* item : row) {
            const Rect local = item->Local();
            const Vec2 corner(left, top - rowSize.y + (rowSize.y - local.Size().y) * align.y);
            // Taking off the rectangle's own minimum and the anchor point brings its lower left
            // corner, not its pivot, to the computed place.
            item->GetNode().LocalPosition() = {corner - local.min - item->GetNode().AnchorPoint(), 0};
            left += local.Size().x + spacing.x;
        }
        top -= rowSize.y + spacing.y;
    });
}

}  // namespace engine
