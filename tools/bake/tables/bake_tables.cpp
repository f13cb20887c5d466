// Checks the designers' tables against each other and against the baked art and words, then writes them for the game.

#include <algorithm>
#include <exception>

#include "common/json_file.h"
#include "tables/checks.h"

namespace bake {
namespace {

/// Templates are left to `check_tables`: they are code, and need the whole game built.
Faults CheckBakedKeys(const Tables& tables, const std::filesystem::path& bakedAssets) {
    const Json sprites = ReadJson(bakedAssets / "sprites.json").at("sprites");
    const Json tiles = ReadJson(bakedAssets / "tiles.json");
    const Json words = ReadJson(bakedAssets / "terms.json");
    return CheckAssetKeys(tables, [&](AssetKind kind, const std::string& key) {
        switch (kind) {
            case AssetKind::Sprite:
                return sprites.contains(key);
            case AssetKind::Tile:
                return tiles.contains(key);
            case AssetKind::Term:
                return words.at("terms").contains(key);
            case AssetKind::Language:
                return std::ranges::any_of(words.at("languages"),
                                           [&](const Json& one) { return one.at("name") == key; });
            case AssetKind::Template:
                break;
        }
        return true;
    });
}

Faults Bake(const std::filesystem::path& sourceAssets, const std::filesystem::path& bakedAssets) {
    const Tables tables = ReadTables(sourceAssets);
    Faults faults = CheckValues(tables);
    if (faults.empty()) faults = CheckBakedKeys(tables, bakedAssets);
    if (faults.empty()) WriteTables(tables, bakedAssets);
    return faults;
}

}  // namespace
}  // namespace bake

int main(int argc, char** argv) {
    if (argc != 3) return bake::Report({"usage: bake_tables <asset sources> <baked assets>"});
    try {
        return bake::Report(bake::Bake(argv[1], argv[2]));
    } catch (const std::exception& error) {
        return bake::Report({error.what()});
    }
}
