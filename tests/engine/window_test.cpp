/*
 * Checks the decoding of page files, drawing without a screen, the answer to hang-ups, and the
 * sums that fit screen and window into the room there is. Files go into a temporary folder, which
 * a World then uses for its assets, and a Window is built after its World and goes before it.
 * Signal handlers and environment variables belong to the whole process, so the test that changes
 * them ends by setting them back. The tests of size and place open no window.
 */
#include "engine/platform/window.h"

#include <csignal>
#include <cstdlib>
#include <optional>

#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/page_reader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/store/files.h"
#include "engine/temporary_folder.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

using namespace std::string_literals;

/// Four by two texels, with every kind of chunk and a run that goes on into the second row.
const std::string kPage = "qoif\0\0\0\4\0\0\0\2\4\0"s + "\xff\x10\x20\x30\x80" + "\x79" + "\xa4\x97" + "\xc1" +
                          "\xfe\1\2\3" + "\x20" + "\xc0" + "\0\0\0\0\0\0\0\1"s;

TEST(PageReader, DecodesRowByRowAndRefusesAShortFile) {
    const TemporaryFolder folder;
    const AtlasPage page{folder.path + "/page.qoi", {4, 2}};
    WriteFileAtomically(page.path, kPage);
    const Texel first{16, 32, 48, 128};
    const Texel stepped{22, 36, 50, 128};
    // Holds one row of the page. The reader keeps its place, so the next Read gives the next row.
    std::vector<Texel> row(4);
    PageReader reader(page);
    reader.Read(row);
    EXPECT_THAT(row, testing::ElementsAre(first, Texel{17, 32, 47, 128}, stepped, stepped));
    // The run begun in the first row has to carry over from one call to the next.
    reader.Read(row);
    EXPECT_THAT(row, testing::ElementsAre(stepped, Texel{1, 2, 3, 128}, first, first));

    WriteFileAtomically(page.path, kPage.substr(0, 24));
    // Opening and reading stand in one expectation, so either of them may be the one that throws.
    EXPECT_THROW(PageReader(page).Read(row), std::runtime_error);
}

TEST(Window, DrawsWithoutAScreenAndReportsABrokenPageOnce) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.path + "/good.qoi", kPage);
    WriteFileAtomically(folder.path + "/bad.qoi", "not a picture");
    WriteFileAtomically(folder.path + "/sprites.json", R"({
        "pages": [{"file": "good.qoi", "width": 4, "height": 2, "atlas": "main"},
                  {"file": "bad.qoi", "width": 4, "height": 2, "atlas": "own"}],
        "sprites": {"good": {"page": 0, "rect": [0,0,4,2], "quad": [0,0,64,64], "box": [0,0,64,64]},
                    "bad": {"page": 1, "rect": [0,0,4,2], "quad": [0,0,64,64], "box": [0,0,64,64]}}})");
    // Lines and capture stand before the World, so that reports made while loading are caught too,
    // and lines comes first because the capture writes into it.
    std::vector<std::string> lines;
    const console::Capture capture([&](console::Level, std::string_view text) { lines.emplace_back(text); });
    World world({.assetFolder = folder.path, .windowSize = {64, 48}});
    Window window({.offscreen = true});
    Node::Create("camera").Add<Camera>();
    for (const char* key : {"good", "good", "bad"}) Node::Create(key).Add<SpriteRenderer>(key);

    // The two good sprites share a page and go out in one call; the broken page adds none.
    EXPECT_EQ(window.Draw().drawCalls, 1);
    world.Resize({100, 50});
    // Two quads of four vertices. This draws the scene a second time, and the bad page must still
    // be reported only once.
    EXPECT_EQ(window.SaveScreenshot(folder.path + "/shot.png").vertices, 8);
    const std::size_t sizeInHeader = 16;
    // A PNG gives its width and height from byte 16, four bytes each with the highest first: 0x64
    // is 100 and 0x32 is 50. The s suffix keeps the zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(ReadFile(folder.path + "/shot.png").substr(sizeInHeader, 8), "\0\0\0\x64\0\0\0\x32"s);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("bad.qoi")));
}

using SignalHandler = void (*)(int);

SignalHandler HangUpHandler() {
    struct sigaction current{};
    // With no new action given, sigaction only reads the present one.
    sigaction(SIGHUP, nullptr, &current);
    return current.sa_handler;
}

TEST(Window, QuitsAfterAHangUpAsAfterARequestToEndUnlessHangUpsAreIgnored) {
    // A driver that needs no display, and takes the request to end as on a player's machine.
    const char* const driver = std::getenv("SDL_VIDEODRIVER");
    // Copied, since setenv may change or free the text that getenv pointed to.
    const std::optional<std::string> driverBefore = driver ? std::optional<std::string>(driver) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        World world;
        Window window({});
        // By default a hang-up ends the process, so getting past this line already shows that the
        // window handles it. It comes before Run, which must still notice it and return.
        std::raise(SIGHUP);
        window.Run();
        EXPECT_TRUE(world.QuitRequested());
    }
    EXPECT_EQ(HangUpHandler(), SIG_DFL) << "a hang-up is handled otherwise than before the window";

    // A player who started the game so as to ignore hang-ups keeps it so.
    std::signal(SIGHUP, SIG_IGN);
    {
        const World world;
        const Window window({});
        EXPECT_EQ(HangUpHandler(), SIG_IGN);
    }
    EXPECT_EQ(HangUpHandler(), SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
    // A variable that was not set before is removed, not left empty.
    driverBefore ? setenv("SDL_VIDEODRIVER", driverBefore->c_str(), 1) : unsetenv("SDL_VIDEODRIVER");
}

TEST(Screen, KeepsItsShapeBetweenBarsWhereTheWindowIsNarrowerThanFourThirdsOrWiderThanTwentyOneNinths) {
    struct Case {
        Vec2i window, screen, corner;
    };
    World world;
    // 500 by 700 is too narrow: the screen becomes 500 * 3 / 4 = 375 high, and half of the 325
    // left over puts its corner at 162. 1280 by 400 is too wide: 400 * 21 / 9 gives 933, with the
    // corner at 173. Fractions are dropped. 960 by 720 and 1680 by 720 lie exactly on the limits
    // and get no bars.
    for (const auto& [window, screen, corner] : {Case{{1280, 720}, {1280, 720}, {0, 0}},
                                                 {{960, 720}, {960, 720}, {0, 0}},
                                                 {{1680, 720}, {1680, 720}, {0, 0}},
                                                 {{500, 700}, {500, 375}, {0, 162}},
                                                 {{1280, 400}, {933, 400}, {173, 0}},
                                                 {{2560, 1080}, {2520, 1080}, {20, 0}}}) {
        world.Resize(window);
        EXPECT_EQ(world.ScreenSize(), screen) << window.x << "x" << window.y;
        EXPECT_EQ(world.ScreenCorner(), corner) << window.x << "x" << window.y;
        EXPECT_EQ(world.WindowSize(), window);
    }
}

TEST(Screen, EveryWindowOfAtLeastTheLeastSizeShowsTheLeastTextAndTouchAreasLargeEnough) {
    World world;
    const Vec2i least = Canvas::LeastScreenSize();
    // Scale turns canvas units into pixels. The least size is stretched in one direction at a
    // time, and then by a single pixel both ways, where rounding would tell.
    for (const Vec2i window : {least, least + Vec2i(0, 600), least + Vec2i(1500, 0), least + Vec2i(1, 1)}) {
        world.Resize(window);
        EXPECT_GE(Canvas::kLeastTextSize * Canvas::Scale(), Canvas::kLeastTextPixels) << window.x << "x" << window.y;
        EXPECT_GE(Canvas::kLeastTouchSize * Canvas::Scale(), Canvas::kLeastTouchPixels) << window.x << "x" << window.y;
    }
}

TEST(Window, OpensInsideTheUsablePartOfTheDisplayAndNoSmallerThanTheLeastScreen) {
    struct Case {
        DisplayArea usable, window;
    };
    const Vec2i wanted(1280, 720);
    // The wanted size is kept and centred where there is ample room. A usable part of 1280 by 720
    // gives nine tenths, 1152 by 648. On 1024 by 768 the width of 922 would leave a height of 518,
    // so that is raised to 560; on 800 by 600 the width is raised as well, to 747, four thirds of
    // 560. Corners count from the usable part: 32 + (568 - 560) / 2 = 36.
    for (const auto& [usable, window] : {Case{{{0, 0}, {1920, 1080}}, {{320, 180}, {1280, 720}}},
                                         {{{0, 0}, {1280, 720}}, {{64, 36}, {1152, 648}}},
                                         {{{0, 0}, {1024, 768}}, {{51, 104}, {922, 560}}},
                                         {{{0, 0}, {800, 600}}, {{26, 20}, {747, 560}}},
                                         {{{0, 32}, {800, 568}}, {{26, 36}, {747, 560}}},
                                         {{{1920, 0}, {1024, 768}}, {{1971, 104}, {922, 560}}}}) {
        EXPECT_EQ(PlaceWindow(wanted, usable), window) << usable.size.x << "x" << usable.size.y;
    }
}

}  // namespace
}  // namespace engine
