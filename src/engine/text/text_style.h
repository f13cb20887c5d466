#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

enum class Font {
    Label,  ///< Slanted and narrow: captions and numbers.
    Sign,   ///< Brushed: titles and prose.
};

struct TextStyle {
    Font font = Font::Label;
    /// The height of an em, in the node's units.
    float size = 22;
    Color color;
    /// The width of the outline; 0 for none.
    float outline = 0;
    Color outlineColor = colors::black;
    /// Where the text sits in the rectangle, and how its lines are justified.
    Vec2 align{0.5f, 0.5f};
    /// Breaks lines at the rectangle's width, by the rules of the script.
    bool wrap = false;
    /// A text that is too large shrinks until it fits, but not below this; 0 never shrinks.
    float leastSize = 0;
    float lineSpacing = 1.25f;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
