#include "engine/platform/window.h"

#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/page_reader.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/store/files.h"
#include "engine/temporary_folder.h"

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
    std::vector<Texel> row(4);
    PageReader reader(page);
    reader.Read(row);
    EXPECT_THAT(row, testing::ElementsAre(first, Texel{17, 32, 47, 128}, stepped, stepped));
    reader.Read(row);
    EXPECT_THAT(row, testing::ElementsAre(stepped, Texel{1, 2, 3, 128}, first, first));

    WriteFileAtomically(page.path, kPage.substr(0, 24));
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
    std::vector<std::string> lines;
    const console::Capture capture([&](console::Level, std::string_view text) { lines.emplace_back(text); });
    World world({.assetFolder = folder.path, .screenSize = {64, 48}});
    Window window({.offscreen = true});
    Node::Create("camera").Add<Camera>();
    for (const char* key : {"good", "good", "bad"}) Node::Create(key).Add<SpriteRenderer>(key);

    EXPECT_EQ(window.Draw().drawCalls, 1);
    world.Resize({100, 50});
    EXPECT_EQ(window.SaveScreenshot(folder.path + "/shot.png").vertices, 8);
    const std::size_t sizeInHeader = 16;
    EXPECT_EQ(ReadFile(folder.path + "/shot.png").substr(sizeInHeader, 8), "\0\0\0\x64\0\0\0\x32"s);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("bad.qoi")));
}

}  // namespace
}  // namespace engine
