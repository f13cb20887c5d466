#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct RichCharacter {
    char32_t code = 0;
    /// Set within a colour tag.
    std::optional<Color> color;
};

/// Decodes UTF-8 and takes out the colour tags, which may be nested. What only looks like a tag stays text. "&lt;"
/// stands for "<" and "&amp;" for "&", so that any text can be shown as it is.
void ParseRichText(std::string_view text, std::vector<RichCharacter>& characters);

/// A text from outside, a path say, written so that a label shows it as it stands, tags and all.
std::string RichLiteral(std::string_view text);

}  // namespace engine
