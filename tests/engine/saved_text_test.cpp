/*
 * Holds ParseOrdered to the JSON library's own result, order of keys and exception, and
 * CheckBounds to its limit on values and its list of keys.
 */
#include "engine/store/saved_text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using Ordered = nlohmann::ordered_json;

TEST(SavedText, ParsesAsTheLibraryDoesLaterValuesOfAKeyIncluded) {
    // The first text repeats keys: "b" keeps its first place but takes the later value,
    // {"d":null}.
    for (const char* text : {R"({"b":1,"a":[1,{"c":2,"c":[3]}],"b":{"d":null},"e":"\u00e9"})", "[]", R"("x")", "1.5",
                             R"({"a":{},"b":[[],{}]})"}) {
        EXPECT_EQ(ParseOrdered(text).dump(), Ordered::parse(text).dump()) << text;
    }
    // The library's own exception, whole, as its own parse throws it.
    for (const char* text : {"", R"({"a":1)", "{} {}", R"({"a":1,})", "[1]x"}) {
        EXPECT_THROW(ParseOrdered(text), nlohmann::json::parse_error) << text;
    }
}

TEST(SavedText, CountsEveryValueAndNamesTheOutermostKeys) {
    // The list itself counts as one value, so listOf(3) gives "[0,0]" and a list of
    // kMostSavedValues meets the limit exactly.
    const auto listOf = [](std::size_t values) {
        std::string list = "[";
        for (std::size_t count = 1; count < values; ++count) list += count == 1 ? "0" : ",0";
        return list + "]";
    };
    const auto json = nlohmann::json::input_format_t::json;
    EXPECT_NO_THROW(CheckBounds(listOf(kMostSavedValues), json));
    EXPECT_THROW(CheckBounds(listOf(kMostSavedValues + 1), json), std::runtime_error);
    EXPECT_THAT(CheckBounds(R"({"a":{"b":1},"c":[{"d":2}]})", json), ElementsAre("a", "c"));
}

}  // namespace
}  // namespace engine
