#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How much of each pixel a glyph covers.
struct GlyphImage {
    /// Without its empty margins.
    GlyphImage Trimmed() const;
    /// Grown by `radius` pixels all round, with round corners: the shape of an outline.
    GlyphImage Thickened(float radius) const;
    /// 0 outside the image.
    std::uint8_t At(int x, int y) const {
        const bool inside = x >= 0 && y >= 0 && x < size.x && y < size.y;
        return inside ? coverage[static_cast<std::size_t>(y) * size.x + x] : 0;
    }

    Vec2i size{0};
    /// Where the pen stands on the baseline, from the top left corner.
    Vec2i pen{0};
    /// Row by row from the top.
    std::vector<std::uint8_t> coverage;
};

}  // namespace engine
