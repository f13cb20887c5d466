/*
 * Bakes small sets of SVG, CSS and JSON sources and checks the sprites, tiles and dolls that come
 * out. A test writes its sources into a Workshop; Baked then runs BakeArt on it and reads the
 * index and pages back, and At finds the texel for a point in art px. Some tests change or delete
 * a source and bake again in the same folders, which shows how the cache and old pages are
 * treated.
 */
#include "art/art.h"

#include <cmath>

#include <fmt/core.h>

#include "art/image.h"
#include "bake/workshop.h"

/// Fontconfig keeps its tables for the whole run, behind offsets that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

namespace bake {
namespace {

constexpr std::uint32_t Clear = 0;
constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Green = 0xFF00FF00;
constexpr std::uint32_t Blue = 0xFF0000FF;

std::string Svg(const std::string& attributes, const std::string& content = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, content);
}

/// Ten art px each way, with the pivot at its top left.
std::string Square(const std::string& fill, const std::string& attributes = "") {
    // The extra attributes land on the svg element, where a test sets size, key or atlas. The
    // class cloth gives palettes something to recolour.
    return Svg(R"(viewBox="0 0 10 10" )" + attributes,
               fmt::format(R"(<rect class="cloth" width="100%" height="100%" fill="{}"/>)", fill));
}

/// Bakes, and reads the result back as the game does.
struct Baked {
    explicit Baked(const Workshop& workshop) {
        BakeArt(workshop.source, workshop.output, workshop.cache);
        index = ReadJson(workshop.output / "sprites.json");
        for (const Json& page : index["pages"]) {
            pages.push_back(Image::FromQoi(ReadFile(workshop.output / page["file"].get<std::string>())));
        }
    }

    const Json& Sprite(const std::string& key) const { return index.at("sprites").at(key); }

    /// The texel at a point given in art px from the pivot.
    std::uint32_t At(const std::string& key, double x, double y) const {
        const Json& sprite = Sprite(key);
        const std::array<int, 4> rect = sprite["rect"];
        const std::array<double, 4> quad = sprite["quad"];
        const auto texel = [&](double position, int axis) {
            // Takes the share of the quad that lies before the position and scales it to the rect.
            // For ui/dot the quad is 16 px and the rect 32 texels wide, so x = -4.75 lies 0.75 px
            // in and gives column 1. Rounding down also keeps a point just left of the quad apart
            // from column 0: an offset of -0.5 gives -1.
            return rect[axis] + std::floor((position - quad[axis]) / (quad[axis + 2] - quad[axis]) * rect[axis + 2]);
        };
        return pages[sprite["page"]].Row(static_cast<int>(texel(y, 1)))[static_cast<int>(texel(x, 0))];
    }

    Json index;
    std::vector<Image> pages;
};

TEST(BakeArt, TrimsAroundThePivotPremultipliesAndExtrudes) {
    const std::string dot = R"(<rect x="-10" y="-40" width="30" height="20" fill="#f00" fill-opacity="0.6"/>)";
    // The frame shows 100 units at 50 px, so the dot's x range of -10 to 20 becomes -5 to 10, and
    // its y range of -40 to -20 becomes -20 to -10.
    const std::string frame = R"(viewBox="-50 -100 100 100" width="50" height="50")";
    const Workshop workshop({{"art/ui/dot.svg", Svg(frame, dot)},
                             {"art/panel.svg", Svg(frame + R"( data-key="框" data-border="1 2 3 4")", dot)},
                             {"art/tile.svg", Square("#00f")},
                             {"art/ui/parts/hidden.svg", Square("#00f")}});
    const Baked baked(workshop);

    // The fourth sprite is white, which has no source here; the drawing in the parts folder gets
    // no entry.
    EXPECT_EQ(baked.index["sprites"].size(), 4U);
    EXPECT_EQ(baked.Sprite("ui/dot")["box"], Json({-25, -50, 25, 0}));
    // The quad is the dot plus half a px on each side, which is one texel at two texels per px.
    EXPECT_EQ(baked.Sprite("ui/dot")["quad"], Json({-5.5, -20.5, 10.5, -9.5}));
    EXPECT_EQ(baked.Sprite("ui/dot")["rect"][2], 32);
    // An opacity of 0.6 gives an alpha of 153, or 0x99, and full red is multiplied down to the
    // same value.
    EXPECT_EQ(baked.At("ui/dot", -4.75, -19.75), 0x99990000);
    EXPECT_EQ(baked.At("ui/dot", -5.25, -19.75), Clear);
    // A sprite with a border keeps its whole box, although the same drawing is trimmed above.
    EXPECT_EQ(baked.Sprite("框")["quad"], baked.Sprite("框")["box"]);
    EXPECT_EQ(baked.Sprite("框")["border"], Json({1, 2, 3, 4}));
    // Both points lie a quarter px outside the square, where its edge colour must go on.
    EXPECT_EQ(baked.At("tile", -0.25, -0.25), Blue);
    EXPECT_EQ(baked.At("tile", 10.25, 10.25), Blue);
    EXPECT_EQ(baked.At("white", 0, 0), 0xFFFFFFFF);
}

TEST(BakeArt, RecipesKeepIdsAndPalettesWithinTheirLayers) {
    // Both coloured parts call their gradient a, so an id that leaked from one layer into another
    // would paint the wrong colour.
    const auto gradient = [](const std::string& colour) {
        return Svg(R"(viewBox="0 0 1 1")", R"(<linearGradient id="a"><stop stop-color=")" + colour +
                                               R"svg("/></linearGradient><path d="M0 0H10V10H0z" fill="url(#a)"/>)svg");
    };
    const Workshop workshop({
        {"art/parts/coat.svg", Square("#000")},
        {"art/parts/red.svg", gradient("#f00")},
        {"art/parts/blue.svg", gradient("#00f")},
        {"art/parts/mask.svg", Svg(R"(viewBox="0 0 1 1")", R"(<rect x="45" width="50" height="10"/>)")},
        {"art/1.css", ".cloth { fill: #f00 }"},
        {"art/2.css", ".cloth { fill: #0f0 }"},
        {"art/badge.svg", Square("#00f")},
        {"art/a.sprites.json", R"json([{
            "each": {"rank": [1, 2], "kind": [{"id": "bow", "fade": 0.6}]},
            "key": "{kind.id}_{rank}", "viewBox": [0, 0, 60, 10], "scale": 2, "palettes": ["{rank}.css"],
            "layers": ["parts/coat.svg",
                       {"file": "parts/red.svg", "transform": "translate(10)"},
                       {"file": "parts/blue.svg", "transform": "translate(20)", "when": {"rank": [2]}},
                       {"sprite": "badge", "transform": "translate(30) rotate(90 5 5)"},
                       {"sprite": "badge", "transform": "translate(40)", "clip": "parts/mask.svg",
                        "opacity": "{kind.fade}"}]}])json"},
    });
    const Baked baked(workshop);

    const auto colours = [&](const std::string& key) {
        std::vector<std::uint32_t> seen;
        // At scale 2 these points fall at 5, 15, 25, 35, 42.5 and 47.5 in recipe units: one in
        // each of the first four layers and two in the clipped badge.
        for (const double x : {10, 30, 50, 70, 85, 95}) seen.push_back(baked.At(key, x, 10));
        return seen;
    };
    // Rank 1 skips the blue layer, hence the first gap. The badge has the class cloth too but
    // stays blue, as the recipe's palette does not reach into a nested sprite. The mask starts at
    // 45 and does not move with the layer, so only the right half of the last badge shows.
    EXPECT_THAT(colours("bow_1"), testing::ElementsAre(Red, Red, Clear, Blue, Clear, 0x99000099));
    EXPECT_THAT(colours("bow_2"), testing::ElementsAre(Green, Red, Blue, Blue, Clear, 0x99000099));
}

TEST(BakeArt, RedrawsExactlyWhatAChangeReaches) {
    const Workshop workshop({{"art/parts/coat.svg", Square("#f00")},
                             {"art/dye.css", ""},
                             {"art/bystander.svg", Square("#fff")},
                             {"art/a.sprites.json", R"([
                                 {"key": "inner", "palettes": ["dye.css"], "layers": ["parts/coat.svg"]},
                                 {"key": "outer", "viewBox": [0, 0, 10, 10], "layers": [{"sprite": "inner"}]}])"}});
    EXPECT_EQ(Baked(workshop).At("outer", 5, 5), Red);
    workshop.Write({{"art/parts/coat.svg", Square("#0f0")}});
    EXPECT_EQ(Baked(workshop).At("outer", 5, 5), Green);
    workshop.Write({{"art/dye.css", ".cloth { fill: #00f }"}});
    EXPECT_EQ(Baked(workshop).At("outer", 5, 5), Blue);
    // The first bake draws three sprites. Each change then redraws inner and the outer that
    // contains it, but not the bystander, and the older results stay in the cache.
    EXPECT_EQ(FindFiles(workshop.cache, "").size(), 3U + 2 + 2);
}

TEST(BakeArt, OtherAtlasesSpillOverAndLeaveNoOldPages) {
    const std::string wide = R"(width="1100" height="1100" data-atlas="menu")";
    const Workshop workshop({{"art/a.svg", Square("#f00", wide)},
                             {"art/b.svg", Square("#0f0", wide)},
                             {"art/c.svg", Square("#00f", R"(data-atlas="own")")}});
    const Baked baked(workshop);
    EXPECT_EQ(baked.At("a", 1099, 1099), Red);
    EXPECT_EQ(baked.At("b", 1099, 1099), Green);
    EXPECT_EQ(baked.At("c", 9, 9), Blue);
    EXPECT_EQ(baked.pages[baked.Sprite("c")["page"]].Width(), 20);
    // The large squares a and b take a page each and c has its own atlas, which leaves the fourth
    // page for the white sprite.
    EXPECT_EQ(baked.pages.size(), 4U);

    std::filesystem::remove(workshop.source / "art/a.svg");
    BakeArt(workshop.source, workshop.output, workshop.cache);
    // Baking without a must also delete the page that it filled, not just drop it from the index.
    EXPECT_EQ(FindFiles(workshop.output / "pages", "").size(), 3U);
}

TEST(BakeArt, ListsTilePiecesByMaskRowColumnAndVariantAndDollPartsInOrder) {
    const Workshop workshop({
        {"art/parts/a.svg", Square("#f00")},
        {"art/a.sprites.json", R"([{"each": {"x": [0, 1], "y": [0, 1]}, "key": "3_{x}{y}_0",
                                    "layers": ["parts/a.svg"]}])"},
        {"art/a.tiles.json", R"([{"key": "草地", "looks": {"default": [], "rim": [{"at": "corners", "masks": [3],
            "sprite": "{mask}_{x}{y}_{variant}", "repeat": [2, 2], "variants": 2, "drawn": 1}]}}])"},
        {"art/a.dolls.json", R"([{"each": {"rank": [1, 2]}, "key": "doll_{rank}", "parts": [
            {"name": "cape", "sprite": "3_00_0", "at": [1, -2], "when": {"rank": [2]}},
            {"name": "body", "sprite": "3_11_0"}]}])"},
    });
    BakeArt(workshop.source, workshop.output, workshop.cache);

    const Json looks = ReadJson(workshop.output / "tiles.json")["草地"];
    // There are 16 masks with 8 slots each, from 2 by 2 places and 2 variants. The index is mask *
    // 8 + y * 4 + x * 2 + variant, so mask 3 with x = 1, y = 0 and variant 0 lands at 26. The odd
    // slots stay empty because only one of the two variants is drawn.
    std::vector<std::string> expected(16 * 8);
    expected[24] = "3_00_0";
    expected[26] = "3_10_0";
    expected[28] = "3_01_0";
    expected[30] = "3_11_0";
    EXPECT_EQ(looks["rim"][0]["sprites"], expected);
    EXPECT_EQ(looks["default"], Json::array());
    // The cape is for rank 2 alone, and a part without an offset gets [0, 0].
    EXPECT_EQ(ReadJson(workshop.output / "dolls.json"), Json::parse(R"({
        "doll_1": [{"name": "body", "sprite": "3_11_0", "at": [0, 0]}],
        "doll_2": [{"name": "cape", "sprite": "3_00_0", "at": [1, -2]},
                   {"name": "body", "sprite": "3_11_0", "at": [0, 0]}]})"));
}

TEST(BakeArt, NamesTheFileAtFault) {
    // Wraps one layer in a recipe whose key is a, so a layer that draws the sprite a refers to
    // itself.
    const auto recipe = [](const std::string& layer) {
        return Files{{"art/a.sprites.json", R"([{"key": "a", "viewBox": [0, 0, 1, 1], "layers": [)" + layer + "]}]"}};
    };
    // Each case gives the sources, the file to be named and a further piece of the message. When
    // two files claim the key a, the later one is at fault and the message names the first as
    // well. The tile case expects e1, so no sprite is sought for mask 0.
    const BrokenSources cases[] = {
        {{{"art/a.svg", "<svg>\n<g></svg>"}}, "a.svg", "line 2"},
        {{{"art/a.svg", Svg("")}}, "a.svg", "viewBox"},
        {{{"art/a.svg", Square("red")}, {"art/b.svg", Square("red", R"(data-key="a")")}}, "b.svg", "a.svg"},
        {{{"art/a.svg", Square("red", R"(width="1900" height="1900")")}}, "a.svg", "overflows"},
        {{{"art/a.svg", Square("red", R"(width="2100" data-atlas="menu")")}}, "a.svg", "larger than a page"},
        {recipe("{"), "a.sprites.json", "parse error"},
        {recipe(R"("lost.svg")"), "a.sprites.json", "lost.svg"},
        {recipe(R"({"sprite": "lost"})"), "a.sprites.json", "\"lost\""},
        {recipe(R"({"sprite": "a"})"), "a.sprites.json", "contains itself"},
        {recipe(R"({"sprite": "a", "when": {"rnak": [1]}})"), "a.sprites.json", "rnak"},
        {recipe(R"json({"sprite": "a", "transform": "spin(3)"})json"), "a.sprites.json", "spin"},
        {{{"art/a.tiles.json", R"([{"key": "a", "looks": {"default": [{"at": "corners", "sprite": "e{mask}"}]}}])"}},
         "a.tiles.json",
         "\"e1\""},
        {{{"art/a.dolls.json", R"([{"key": "a", "parts": [{"name": "body", "sprite": "lost"}]}])"}},
         "a.dolls.json",
         "\"lost\""},
    };
    for (const BrokenSources& broken : cases) {
        const Workshop workshop(broken.files);
        EXPECT_THAT([&] { BakeArt(workshop.source, workshop.output, workshop.cache); }, broken.IsReported());
    }
}

}  // namespace
}  // namespace bake
