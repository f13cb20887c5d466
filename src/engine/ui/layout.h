#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

/// Sets its node's active children side by side, each at its own size, and overwrites their local positions.
/// The block of them is aligned within the node's rectangle at the point `align`.
class Layout : public Component {
public:
    /// Left to right, then downwards.
    void Arrange(const Rect& area) const;

    int columns;
    Vec2 spacing;
    Vec2 align;

protected:
    Layout(int columnCount, Vec2 gaps, Vec2 alignment) : columns(columnCount), spacing(gaps), align(alignment) {}
};

struct RowLayout : Layout {
    explicit RowLayout(float gap = 0, Vec2 alignment = anchor::centre) : Layout(1 << 30, Vec2(gap), alignment) {}
};

struct ColumnLayout : Layout {
    explicit ColumnLayout(float gap = 0, Vec2 alignment = anchor::centre) : Layout(1, Vec2(gap), alignment) {}
};

struct GridLayout : Layout {
    explicit GridLayout(int columnCount, Vec2 gaps = Vec2(0), Vec2 alignment = anchor::centre)
        : Layout(columnCount, gaps, alignment) {}
};

}  // namespace engine
