#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

inline constexpr std::string_view kSpriteIndex = "sprites.json";

/// One baked texture.
struct AtlasPage {
    std::string path;
    Vec2i size{0};
    /// Holds a single picture, and is worth dropping when that is not shown.
    bool transient = false;
    /// No sprite lies below these, so the rest need not be loaded.
    int usedRows = 0;
};

/// The part of a page that the baker leaves empty for text, so that text and sprites share a texture.
struct GlyphStrip {
    int page = 0;
    Vec2i corner{0};
    Vec2i size{0};
};

/// The pages that the sprites lie on.
struct Atlas {
    /// Without baked art it is empty; a broken index is logged as an error.
    static Atlas Read();

    std::vector<AtlasPage> pages;
    GlyphStrip glyphs;
};

}  // namespace engine
