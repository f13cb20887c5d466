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
    };
    for (const auto& [text, most, shown] : cases) EXPECT_EQ(Excerpt(text, most), shown) << shown;
}

}  // namespace
}  // namespace engine
