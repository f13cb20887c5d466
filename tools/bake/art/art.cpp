/*
 * Loads the sprite library once and hands it to the tile, doll and atlas steps in turn, returning
 * the fill share that the atlases report.
 */
#include "art/art.h"

#include "art/atlas.h"
#include "art/dolls.h"
#include "art/tiles.h"

namespace bake {

namespace fs = std::filesystem;

double BakeArt(const fs::path& sourceAssets, const fs::path& output, const fs::path& cache) {
    const fs::path artFolder = sourceAssets / "art";
    const SpriteLibrary library(artFolder);
    BakeTiles(library, artFolder, output);
    WriteDolls(ReadDolls(library, artFolder), output);
    return BakeAtlases(library, output, Cache(cache / "art"));
}

}  // namespace bake
