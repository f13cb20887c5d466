#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct RichCharacter {
    char32_t code = 0;
    /// Set within a colour tag.
    std::optional<Color> color;
};

/// Decodes UTF-8 and takes out the colour tags, which may be nested. What only looks like a tag stays text.
void ParseRichText(std::string_view text, std::vector<RichCharacter>& characters);

}  // namespace engine
