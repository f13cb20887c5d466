#include "engine/core/excerpt.h"

#include <fmt/core.h>

namespace engine {

std::string Excerpt(std::string_view text, std::size_t most) {
    std::size_t end = std::min(most, text.size());
    // The bytes that continue a character in UTF-8 begin with the bits 10.
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    std::string shown;
    for (const char letter : text.substr(0, end)) {
        const auto code = static_cast<unsigned char>(letter);
        if (letter == '\n') {
            shown += "\\n";
        } else if (letter == '\t') {
            shown += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            shown += fmt::format("\\x{:02x}", code);
        } else {
            shown += letter;
        }
    }
    if (end < text.size()) shown += "…";
    return shown;
}

}  // namespace engine
