/*
 * Cuts a glyph's coverage down to its inked part, or grows it with a round brush. Both build a new
 * image and shift the pen along with the corner, so the glyph keeps its place on the baseline.
 */
#include "engine/text/glyph_image.h"

#include <algorithm>

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr int kFull = 255;

}  // namespace

GlyphImage GlyphImage::Trimmed() const {
    // The bounds start out crossed, so a blank image ends with a size of 0 and no coverage.
    Vec2i low = size;
    Vec2i high(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y) == 0) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x + 1), y + 1};
        }
    }
    GlyphImage trimmed{glm::max(high - low, 0), pen - low, {}};
    for (int y = low.y; y < high.y; ++y) {
        const auto row = coverage.begin() + y * size.x;
        trimmed.coverage.insert(trimmed.coverage.end(), row + low.x, row + high.x);
    }
    return trimmed;
}

GlyphImage GlyphImage::Thickened(float radius) const {
    if (coverage.empty()) return {};
    const int reach = static_cast<int>(std::ceil(radius));
    GlyphImage thick{size + 2 * reach, pen + reach, {}};
    thick.coverage.resize(static_cast<std::size_t>(thick.size.x) * thick.size.y);

    // A pixel's coverage tells how far within it the edge runs, so a round brush that is shifted by it stays smooth.
    struct Bristle {
        int offset;
        int strength;
    };
    std::vector<Bristle> brush;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // With a radius of 2, a fully covered pixel gives 255 at (1, 0) and 255 - 60 = 195 at
            // (2, 1). A strength of -255 or less could never leave anything above 0 and is
            // dropped.
            const int strength = RoundToInt((radius - glm::length(Vec2(x, y))) * kFull);
            if (strength > -kFull) brush.push_back({y * thick.size.x + x, strength});
        }
    }
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const int covered = At(x, y);
            if (covered == 0) continue;
            std::uint8_t* centre = &thick.coverage[static_cast<std::size_t>(y + reach) * thick.size.x + x + reach];
            // The result is 255 only if the pixel and its four neighbours are all full. Such an
            // inner pixel needs no brush, since those nearer the edge reach further out.
            if ((covered & At(x - 1, y) & At(x + 1, y) & At(x, y - 1) & At(x, y + 1)) == kFull) {
                *centre = kFull;
                continue;
            }
            for (const auto [offset, strength] : brush) {
                const int value = covered + strength;
                // The greatest value wins, as a sum would make overlapping strokes too heavy.
                if (value > centre[offset]) centre[offset] = static_cast<std::uint8_t>(std::min(value, kFull));
            }
        }
    }
    return thick;
}

}  // namespace engine
