/*
 * Checks how text is parsed, broken into lines, shrunk, revealed and translated, with sizes that
 * can be worked out by hand. The tests go from markup and line breaking by themselves up to labels
 * that change as a World is stepped. The fixture supplies a plain World; the localisation test
 * makes its own, since it needs a folder with terms and a chosen locale.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/store/files.h"
#include "engine/temporary_folder.h"
#include "engine/text/localisation.h"
#include "engine/text/rich_text.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Without font files a Latin letter is half an em wide and an ideograph a whole one.
class Text : public testing::Test {
protected:
    World world;
};

// Glyphs with the same pen height form one line, and the greatest height comes first, so the lines
// run from top to bottom. Spaces leave no glyph: "one two" comes back as "onetwo".
std::vector<std::u32string> Lines(const TextLayout& layout) {
    std::map<float, std::u32string, std::greater<>> byHeight;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) byHeight[glyph.pen.y] += glyph.code;
    std::vector<std::u32string> lines;
    for (const auto& [height, line] : byHeight) lines.push_back(line);
    return lines;
}

TEST_F(Text, WrapsByTheRulesOfItsScript) {
    const struct {
        const char* text;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"one two three", {U"onetwo", U"three"}}, {"exactly8 more", {U"exactly8", U"more"}},
        {"unbreakable", {U"unbreaka", U"ble"}},   {"a\nb", {U"a", U"b"}},
        {"一二三四五", {U"一二三四", U"五"}},     {"一二三四，五", {U"一二三", U"四，五"}},
        {"一二三“四”", {U"一二三", U"“四”"}},     {"一<color=#FF0000>二三</color>四", {U"一二三四"}},
    };
    // At size 10 a width of 40 holds eight Latin letters or four ideographs. "one two" takes 35
    // and "three" goes down; a longer word is cut after eight letters. A comma may not begin a
    // line nor an opening quote end one, so there only three ideographs stay above. Tags take no
    // width.
    for (const auto& [text, lines] : cases) {
        TextLayout layout;
        layout.Update(text, {.size = 10, .wrap = true}, {40, 100});
        EXPECT_EQ(Lines(layout), lines) << text;
    }
}

TEST_F(Text, ShrinksToFitButNotBelowItsLeastSize) {
    UiRect& rect = Place(Node::Create("label"), Centred({0, 0}, {100, 100}));
    Label& label = rect.GetNode().Add<Label>("一二三四", TextStyle{.size = 20, .leastSize = 10});
    EXPECT_EQ(label.Measure(), Vec2(80, 20));
    // Four ideographs in 60 units leave 15 for each; the fitted size may fall short of that by
    // less than one.
    rect.size.x = 60;
    EXPECT_THAT(label.FittedSize(), testing::AllOf(testing::Gt(14), testing::Le(15)));
    // Eight would need a size of 7.5, so the least size holds and the text stays wider than its
    // rect.
    label.SetText("一二三四五六七八");
    EXPECT_EQ(label.FittedSize(), 10);

    label.style.wrap = true;
    label.SetText("unbroken");
    // Eight Latin letters fit into 60 at size 15. A height equal to the size means a single line,
    // so the word was not broken.
    EXPECT_EQ(label.Measure().y, label.FittedSize()) << "a word is rather shrunk than cut";
}

TEST_F(Text, ColourTagsNestAndBrokenOnesStayText) {
    std::vector<RichCharacter> characters;
    ParseRichText("a<color=#FF0000>b<color=#00ff00>谷</color>d</color>e", characters);
    std::vector<std::optional<Color>> found;
    for (const RichCharacter& character : characters) found.push_back(character.color);
    // An end tag returns to the colour around it: d is red again and e has none.
    EXPECT_THAT(found, ElementsAre(std::nullopt, colors::red, colors::green, colors::red, std::nullopt));
    EXPECT_EQ(characters[2].code, U'谷');

    for (const std::string_view text : {"1 < 2", "<color=#FF00", "<color=#GG0000>", "</color>", "\xe8"}) {
        ParseRichText(text, characters);
        // As many characters as bytes means that no tag was swallowed and that the lone byte \xe8
        // still gave one. The vector is used again, so a parse has to replace what the last one
        // left.
        EXPECT_EQ(characters.size(), text.size()) << text;
    }

    // A name from outside shows as it stands, whatever it holds.
    for (const std::string_view name : {"/home/<color=#00ff00>x</color>", "&lt; &amp;", "a&b<"}) {
        ParseRichText(RichLiteral(name), characters);
        std::u32string shown;
        for (const RichCharacter& character : characters) {
            shown += character.code;
            EXPECT_EQ(character.color, std::nullopt) << name;
        }
        // Widening byte by byte is enough because these names are plain ASCII.
        EXPECT_EQ(shown, std::u32string(name.begin(), name.end())) << name;
    }
}

TEST_F(Text, IsRevealedByCharactersNotBytesOrTags) {
    Label& label = Node::Create("label").Add<Label>();
    TweenText(label, "一<color=#FF0000>二三</color>四", 1).SetEase(Ease::Linear);
    world.Step(0.5f);
    // Half the time shows two of the four characters. At the end the count goes below zero instead
    // of resting at four.
    EXPECT_EQ(label.visibleCharacters, 2);
    world.Step(0.5f);
    EXPECT_LT(label.visibleCharacters, 0);
}

TEST(Localisation, FollowsTheLocaleThenThePlayerAndReportsAMissingTermOnce) {
    const TemporaryFolder folder;
    // A term lists its words in the order of the languages, so the second entry is the English
    // one.
    WriteFileAtomically(folder.path + "/terms.json", R"({"terms": {"Start": ["开始", "Start"]},
        "languages": [{"name": "中文", "locale": "zh"}, {"name": "English", "locale": "en"}]})");
    {
        // No language matches de, and English is taken although it stands second. The block ends
        // this World before the next one is made.
        const World foreign({.assetFolder = folder.path, .locale = "de_DE"});
        EXPECT_EQ(Words().CurrentRegion(), "English");
    }
    // The zh at the front is enough to match; country and encoding do not count.
    World world({.assetFolder = folder.path, .locale = "zh_TW.UTF-8"});
    Label& label = Node::Create("label").Add<Label>();
    label.GetNode().Add<LocalisedLabel>("Start");
    EXPECT_EQ(label.Text(), "开始");
    Words().SetLanguage("English");
    world.Step(0.01f);
    EXPECT_EQ(label.Text(), "Start");

    int errors = 0;
    const console::Capture capture([&](console::Level, std::string_view) { ++errors; });
    EXPECT_EQ(Translate("Gone"), "Gone");
    EXPECT_EQ(Translate("Gone"), "Gone");
    // The key itself comes back from both calls, but only one of them writes to the console.
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace engine
