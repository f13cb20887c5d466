/*
 * Cuts asset files short, one at a time, and checks that starting the game then fails with an
 * error that names the file.
 */
#include <filesystem>

#include "support/game_fixture.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

using Essentials = GameFixture;

TEST_F(Essentials, WithoutOneTheGameRefusesToStartAndNamesTheFile) {
    const fs::path baked = settings.assetFolder;
    // The damage is done to a copy, so the baked assets stay whole.
    const fs::path copy = fs::path(settings.dataFolder) / "assets";
    fs::copy(baked, copy, fs::copy_options::recursive);
    settings.assetFolder = copy;
    for (const char* file : {"sprites.json", "terms.json", "tables/LvConfig.json"}) {
        fs::resize_file(copy / file, 100);
        EXPECT_THAT([this] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
        // Mends the file, so that the next round has only one broken file.
        fs::copy(baked / file, copy / file, fs::copy_options::overwrite_existing);
    }
    errors.clear();
}

}  // namespace
