/*
 * Expands tile definitions into flat lists of sprite keys and writes them as one JSON file.
 * BakeTiles walks the looks of each entry and lets ExpandPass unroll their passes. Every key
 * listed has been looked up in the library, so a misspelt sprite stops the bake.
 */
#include "art/tiles.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "art/entries.h"
#include "common/error.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

/// One bit for each of the four cells around a corner.
constexpr int CornerMasks = 16;

bool DrawsCorner(const Json& pass, int mask) {
    // Without a list, every corner with at least one bit set is drawn.
    if (!pass.contains("masks")) return mask != 0;
    return std::ranges::count(pass["masks"].get<std::vector<int>>(), mask) > 0;
}

Json ExpandPass(const SpriteLibrary& library, const Json& pass, const fs::path& file) {
    const std::string at = pass.at("at");
    if (at != "cells" && at != "corners") throw SourceError(file, "\"at\" must be \"cells\" or \"corners\"");
    const bool corners = at == "corners";
    const std::string pattern = pass.at("sprite");
    const auto repeat = pass.value("repeat", std::array{1, 1});
    const int variants = pass.value("variants", 1);
    // Variants from `drawn` onwards stay empty: 4 variants with 1 drawn give one key and three
    // empty strings.
    const int drawn = pass.value("drawn", variants);
    if (std::min({repeat[0], repeat[1], variants}) < 1) {
        throw SourceError(file, "\"repeat\" and \"variants\" must be at least 1");
    }

    // Empty strings hold the place of what is not drawn, so the index is always (mask * cells +
    // cell) * variants + variant. With repeat [2, 3] and 2 variants, mask 1 at x 1, y 2 is cell 5,
    // and its variant 0 has index (1 * 6 + 5) * 2 = 22.
    Json sprites = Json::array();
    for (int mask = 0; mask < (corners ? CornerMasks : 1); ++mask) {
        const int shown = !corners || DrawsCorner(pass, mask) ? drawn : 0;
        for (int cell = 0; cell < repeat[0] * repeat[1]; ++cell) {
            Json place{{"mask", mask}, {"x", cell % repeat[0]}, {"y", cell / repeat[0]}};
            for (int variant = 0; variant < variants; ++variant) {
                place["variant"] = variant;
                sprites.push_back(variant < shown ? library.Get(Substitute(pattern, place), file).key : "");
            }
        }
    }
    return {{"corners", corners}, {"repeat", repeat}, {"variants", variants}, {"sprites", sprites}};
}

}  // namespace

void BakeTiles(const SpriteLibrary& library, const fs::path& artFolder, const fs::path& output) {
    Json tiles = Json::object();
    ForEachEntry(artFolder, ".tiles.json", [&](const Json& entry, const fs::path& file) {
        const std::string key = AsText(entry.at("key"));
        const Json& looks = entry.at("looks");
        // Must come before the loop, where `tiles[key]` creates the entry.
        if (tiles.contains(key)) throw SourceError(file, fmt::format("the tile \"{}\" is defined twice", key));
        if (!looks.contains("default")) throw SourceError(file, fmt::format("\"{}\" has no default look", key));
        for (const auto& [look, passes] : looks.items()) {
            Json& baked = tiles[key][look] = Json::array();
            for (const Json& pass : passes) baked.push_back(ExpandPass(library, pass, file));
        }
    });
    WriteJson(output / "tiles.json", tiles);
}

}  // namespace bake
