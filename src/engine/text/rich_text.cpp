/*
 * Turns marked-up UTF-8 into a list of coloured characters, and escapes plain text so that it
 * comes through that parsing unchanged. The parser eats the text from the front: its helpers
 * shorten the caller's view by what they have read, and a stack of open colours supplies the
 * colour of the next character.
 */
#include "engine/text/rich_text.h"

#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kOpening = "<color=#";
constexpr std::string_view kClosing = "</color>";
constexpr std::size_t kHexDigits = 6;
constexpr char32_t kReplacement = 0xfffd;
constexpr std::string_view kLess = "&lt;";
constexpr std::string_view kAmpersand = "&amp;";

std::optional<Color> TakeOpeningTag(std::string_view& text) {
    constexpr std::size_t kBracket = kOpening.size() + kHexDigits;
    // The bracket belongs at index 14, after 8 characters of opening and 6 digits; the size is
    // tested first so that reading it stays in bounds. A refusal leaves the view as it was, and
    // the text is then read as ordinary characters.
    if (!text.starts_with(kOpening) || text.size() <= kBracket || text[kBracket] != '>') return {};
    std::uint32_t rgb = 0;
    if (std::from_chars(&text[kOpening.size()], &text[kBracket], rgb, 16).ptr != &text[kBracket]) return {};
    text.remove_prefix(kBracket + 1);
    return Color::Hex(rgb);
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // The shift binds first: for the bytes C3 A9 the length is 2, the mask 0x1f leaves 3, and 3 <<
    // 6 | 0x29 gives 0xe9.
    char32_t code = lead & 0x7f >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the view, since it may begin the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace

void ParseRichText(std::string_view text, std::vector<RichCharacter>& characters) {
    characters.clear();
    std::vector<Color> open;
    while (!text.empty()) {
        if (const auto color = TakeOpeningTag(text)) {
            open.push_back(*color);
        } else if (!open.empty() && text.starts_with(kClosing)) {
            open.pop_back();
            text.remove_prefix(kClosing.size());
        } else if (text.starts_with(kLess) || text.starts_with(kAmpersand)) {
            characters.push_back(
                {text[1] == 'l' ? U'<' : U'&', open.empty() ? std::nullopt : std::optional(open.back())});
            text.remove_prefix(text[1] == 'l' ? kLess.size() : kAmpersand.size());
        } else {
            characters.push_back({TakeCharacter(text), open.empty() ? std::nullopt : std::optional(open.back())});
        }
    }
}

std::string RichLiteral(std::string_view text) {
    std::string literal;
    for (const char letter : text) {
        if (letter == '<') {
            literal += kLess;
        } else if (letter == '&') {
            // Escaped as well, or a text that already holds an escape would be shown as the
            // character it stands for.
            literal += kAmpersand;
        } else {
            literal += letter;
        }
    }
    return literal;
}

}  // namespace engine
