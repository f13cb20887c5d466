#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace engine {

/// Where each character of a rich text goes. It is the same at every resolution.
class TextLayout {
public:
    struct Glyph {
        char32_t code = 0;
        /// Which character of the text it is, not counting tags.
        int index = 0;
        /// Set within a colour tag.
        std::optional<Color> color;
        /// On the baseline, from the lower left corner of the area.
        Vec2 pen{0};
    };

    /// Does nothing unless an argument differs from the last call's. An area without width or height sets no limit
    /// on that axis.
    void Update(std::string_view newText, const TextStyle& newStyle, Vec2 newArea);

    /// Spaces and line breaks have none.
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    int CharacterCount() const { return characterCount; }
    Vec2 Size() const { return size; }
    /// The height of an em, after shrinking.
    float Em() const { return em; }

private:
    void LayOut();

    std::string text;
    std::optional<TextStyle> style;
    Vec2 area{0};

    std::vector<Glyph> glyphs;
    int characterCount = 0;
    Vec2 size{0};
    float em = 0;
};

}  // namespace engine
