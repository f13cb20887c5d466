/*
 * Packs rasterised glyphs into rows on the strip and queues their texels for upload. A glyph is
 * kept in a map once drawn; the first that finds no room marks the strip as full, and until the
 * frame ends every lookup gives an empty patch. `MakeRoom` then forgets all glyphs so that the
 * frame can be painted again, at less detail if that frame alone was too much.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>

#include "engine/text/fonts.h"

namespace engine {
namespace {

constexpr float kSizesPerDoubling = 4;
constexpr float kLeastSize = 8;
constexpr float kGreatestSize = 384;
/// Small text is kept finer than the screen, so that it stays crisp and evenly spaced between whole pixels.
constexpr float kOversampling = 1.7f;
constexpr float kOversampledUpTo = 45;
constexpr float kOutlineStepsPerTexel = 4;
/// Clear texels around each glyph, for the filter to fade into.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
constexpr float kDetailStep = 0.75f;
constexpr float kLeastDetail = 0.1f;

}  // namespace

// At full detail 20 pixels are oversampled to 34 and rounded up to the next quarter of a doubling,
// 2^5.25, so 38; 60 pixels are past the oversampling limit and go to 64.
int GlyphCache::SizeFor(float pixels) const {
    const float wanted = std::max(pixels, std::min(pixels * kOversampling, kOversampledUpTo));
    const float size = std::max(kLeastSize, std::min(kGreatestSize, wanted) * detail);
    return RoundToInt(std::exp2(std::ceil(std::log2(size) * kSizesPerDoubling) / kSizesPerDoubling));
}

Patch GlyphCache::Find(Font font, char32_t code, int size, float outline) {
    if (full || strip.size.y == 0) return {};
    const int outlineSteps = RoundToInt(outline * static_cast<float>(size) * kOutlineStepsPerTexel);
    // The code takes the lowest 24 bits, the font the next 8, the size 16 and the outline the
    // rest, so a size has to stay below 65536.
    const std::uint64_t key = code | static_cast<std::uint64_t>(font) << 24 | static_cast<std::uint64_t>(size) << 32 |
                              static_cast<std::uint64_t>(outlineSteps) << 48;
    const auto [entry, fresh] = glyphs.try_emplace(key);
    if (fresh) {
        GlyphImage image = WorldState<Fonts>().Rasterise(font, code, size);
        if (outlineSteps > 0) image = image.Thickened(static_cast<float>(outlineSteps) / kOutlineStepsPerTexel);
        // A blank glyph such as a space keeps its empty patch, so it takes no room and is not
        // rasterised again.
        if (!image.coverage.empty()) entry->second = Add(image, size);
    }
    return entry->second;
}

bool GlyphCache::MakeRoom() {
    // Gives up once the detail has sunk below 0.1, nine steps of 0.75 down from 1, so that
    // repainting comes to an end.
    if (!std::exchange(full, false) || (justEmptied && detail < kLeastDetail)) {
        justEmptied = false;
        return false;
    }
    // A first overflow may be due to glyphs of earlier frames, so it only empties the strip; a
    // second in a row means that this frame alone is too large.
    detail = justEmptied ? detail * kDetailStep : 1;
    justEmptied = true;
    glyphs.clear();
    shelves.clear();
    uploads.clear();
    return true;
}

Patch GlyphCache::Add(const GlyphImage& image, int size) {
    const Vec2i padded = image.size + 2 * kMargin;
    const std::optional<Vec2i> corner = Reserve(padded);
    if (!corner) {
        full = true;
        return {};
    }
    std::vector<Texel> texels;
    texels.reserve(static_cast<std::size_t>(padded.x) * padded.y);
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            const std::uint8_t coverage = image.At(x - kMargin, y - kMargin);
            texels.push_back({coverage, coverage, coverage, coverage});
        }
    }
    uploads.push_back({strip.page, *corner, padded, std::move(texels)});

    // The patch ends in the middle of the margin, where the filter sees nothing of the neighbours.
    const Vec2 half = Vec2(image.size + kMargin) * 0.5f;
    const Vec2 fromPen = Vec2(image.size) * 0.5f - Vec2(image.pen);
    const auto em = static_cast<float>(size);
    return {strip.page, Rect::Around(Vec2(fromPen.x, -fromPen.y) / em, half / em),
            Rect::Around(Vec2(*corner) + Vec2(padded) * 0.5f, half)};
}

std::optional<Vec2i> GlyphCache::Reserve(Vec2i size) {
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
        // A glyph 20 texels high takes a row of 20 to 38, so that low glyphs do not use up high
        // rows.
        return row.height >= size.y && row.height <= size.y * 3 / 2 + kShelfStep && row.used + size.x <= strip.size.x;
    });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
        if (top + height > strip.size.y || size.x > strip.size.x) return {};
        shelf = shelves.insert(shelves.end(), {top, height, 0});
    }
    return strip.corner + Vec2i(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
}

}  // namespace engine
