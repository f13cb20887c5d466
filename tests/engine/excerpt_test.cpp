#include "engine/core/excerpt.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Excerpt, QuotesAShortPrefixWithItsControlCharactersEscaped) {
    const struct {
        std::string text;
        std::size_t most;
        std::string shown;
    } cases[] = {
        {"short", 40, "short"},
        {std::string("mo\0ney", 6), 40, "mo\\x00ney"},
        {"a\nb\tc\x7f", 40, "a\\nb\\tc\\x7f"},
        {std::string(900'000, 'x'), 8, "xxxxxxxx…"},
        {"一二三", 4, "一…"},
        {"一二三", 9, "一二三"},
        // Latin-1's controls, which a terminal may obey, and bytes that begin or continue no character.
        {"a\xc2\x85"
         "b\xc2\x9b"
         "2J",
         40, "a\\u0085b\\u009b2J"},
        {"\xc2\xa0\xc3\xa9", 40, "\xc2\xa0\xc3\xa9"},
        {"\xff\x80\xc0\xaf", 40, "\\xff\\x80\\xc0\\xaf"},
        {"\xed\xa0\x80\xf4\x90\x80\x80", 40, "\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80"},
        {"a\xe4\xb8", 40, "a\\xe4\\xb8"},
        // A character cut short just before a control byte, which must still be escaped; an overlong form.
        {"a\xe4\xb8\x1b[2J", 40, "a\\xe4\\xb8\\x1b[2J"},
        {"\xf0\x80\x80\xaf", 40, "\\xf0\\x80\\x80\\xaf"},
    };
    for (const auto& [text, most, shown] : cases) EXPECT_EQ(Excerpt(text, most), shown) << shown;
    EXPECT_EQ(Printable(std::string(900'000, 'x') + "\x1b"), std::string(900'000, 'x') + "\\x1b");
}

}  // namespace
}  // namespace engine
