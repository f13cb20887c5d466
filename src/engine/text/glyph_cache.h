#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/graphics/painter.h"
#include "engine/text/glyph_image.h"
#include "engine/text/text_style.h"

namespace engine {

/// Keeps the glyphs that are on screen in the atlas's glyph strip, each about as large as it is shown.
class GlyphCache {
public:
    explicit GlyphCache(const GlyphStrip& glyphStrip) : strip(glyphStrip) {}

    /// The size in texels at which to keep text whose em is `pixels` high on screen. It comes in steps, so that text
    /// that grows or shrinks uses a few sizes and not one for every frame.
    int SizeFor(float pixels) const;
    /// A white glyph, thickened by `outline` ems. Its area is in ems from the pen, and empty if there is no room.
    Patch Find(Font font, char32_t code, int size, float outline);

    /// Ends a frame. If the strip ran full, empties it and returns true: the frame has to be painted again.
    bool MakeRoom();
    std::vector<DrawList::Upload> TakeUploads() { return std::exchange(uploads, {}); }

private:
    /// A row of glyphs of about one height.
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Patch Add(const GlyphImage& image, int size);
    std::optional<Vec2i> Reserve(Vec2i size);

    GlyphStrip strip;
    std::unordered_map<std::uint64_t, Patch> glyphs;
    std::vector<Shelf> shelves;
    std::vector<DrawList::Upload> uploads;
    bool full = false;
    /// The strip holds nothing but the current frame's glyphs.
    bool justEmptied = false;
    /// Below 1 after a frame whose text did not fit into the strip at its full size.
    float detail = 1;
};

}  // namespace engine
