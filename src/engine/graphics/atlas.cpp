/*
 * Builds the list of texture pages from the sprite index. The pages are read first, because
 * sprites refer to them by position; the sprites then only tell how many rows of each page are in
 * use. An exception on the way is logged, and what was read until then is returned.
 */
#include "engine/graphics/atlas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/console.h"
#include "engine/store/assets.h"

namespace engine {

Atlas Atlas::Read() {
    Atlas atlas;
    if (World::Current().Settings().assetFolder.empty()) return atlas;
    try {
        const nlohmann::json& index = Store().Index(kSpriteIndex);
        for (const nlohmann::json& page : index.at("pages")) {
            if (page.contains("glyphs")) {
                const auto [x, y, width, height] = page.at("glyphs").get<std::array<int, 4>>();
                // The page is appended only below, so the present count is its index.
                atlas.glyphs = {static_cast<int>(atlas.pages.size()), {x, y}, {width, height}};
            }
            atlas.pages.push_back({Assets::PathOf(page.at("file").get<std::string>()),
                                   {page.at("width").get<int>(), page.at("height").get<int>()},
                                   page.at("atlas") == "own"});
        }
        for (const nlohmann::json& sprite : index.at("sprites")) {
            AtlasPage& page = atlas.pages.at(sprite.at("page").get<std::size_t>());
            // A sprite at y 100 that is 50 high needs 151 rows, or 150 if the page ends there.
            const auto [x, y, width, height] = sprite.at("rect").get<std::array<int, 4>>();
            // The filter also reads the row below a sprite.
            page.usedRows = std::min(std::max(page.usedRows, y + height + 1), page.size.y);
        }
    } catch (const std::exception& error) {
        console::Error("Cannot read the pages of " + Assets::PathOf(kSpriteIndex) + ": " + error.what());
    }
    return atlas;
}

}  // namespace engine
