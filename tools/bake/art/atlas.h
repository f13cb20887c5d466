#pragma once

#include <filesystem>

#include "art/sprite_library.h"
#include "common/cache.h"

namespace bake {

/// Draws every sprite, packs the atlases and writes pages/ and sprites.json; returns the filled share of `main`.
double BakeAtlases(const SpriteLibrary& library, const std::filesystem::path& output, const Cache& cache);

}  // namespace bake
