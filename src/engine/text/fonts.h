#pragma once

#include <array>
#include <memory>

#include "engine/text/glyph_image.h"
#include "engine/text/text_style.h"

namespace engine {

/// The game's typefaces. Each lends the other the characters that it lacks. Measures are in ems, the same on every
/// screen; without the font files they are estimates, so that a world without assets can still lay out text.
class Fonts {
public:
    Fonts();
    ~Fonts();

    float Advance(Font font, char32_t code);
    /// How far above the baseline the eye sees the middle of a line.
    float Middle(Font font);
    /// `pixels` is the height of an em. A font that cannot be read is logged as an error, once.
    GlyphImage Rasterise(Font font, char32_t code, int pixels);

private:
    class Face;
    Face& FaceOf(Font font);
    Face& FaceFor(Font font, char32_t code);

    std::array<std::unique_ptr<Face>, 2> faces;
};

}  // namespace engine
