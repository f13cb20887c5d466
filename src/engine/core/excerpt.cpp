#include "engine/core/excerpt.h"

#include <limits>

#include <fmt/core.h>

namespace engine {
namespace {

/// The length of the character in UTF-8 at the start of `text`, or 0 where no character starts: a stray byte, a
/// character cut short, one written longer than it must be, half of a pair for UTF-16, or beyond U+10FFFF.
std::size_t CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char least = 0x80;
    unsigned char most = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) least = 0xA0;
        if (lead == 0xED) most = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) least = 0x90;
        if (lead == 0xF4) most = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < least || byte(1) > most) return 0;
    for (std::size_t index = 2; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80) return 0;
    }
    return length;
}

/// Appends the character at the start of `text`, escaped if need be, and gives how many bytes it took.
std::size_t AppendShown(std::string_view text, std::string& shown) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = CharacterLength(text);
    if (length == 0) {
        shown += fmt::format("\\x{:02x}", lead);
        return 1;
    }
    if (lead == '\n') {
        shown += "\\n";
    } else if (lead == '\t') {
        shown += "\\t";
    } else if (lead < 0x20 || lead == 0x7F) {
        shown += fmt::format("\\x{:02x}", lead);
    } else if (lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0) {
        // U+0080 to U+009F: controls that some terminals obey.
        shown += fmt::format("\\u{:04x}", (static_cast<unsigned char>(text[1]) & 0x3F) | 0x80);
    } else {
        shown.append(text.substr(0, length));
    }
    return length;
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t most) {
    std::string shown;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = std::max<std::size_t>(CharacterLength(text.substr(at)), 1);
        if (at + length > most) break;
        at += AppendShown(text.substr(at), shown);
    }
    if (at < text.size()) shown += "…";
    return shown;
}

std::string Printable(std::string_view text) {
    return Excerpt(text, std::numeric_limits<std::size_t>::max());
}

}  // namespace engine
