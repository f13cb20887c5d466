#pragma once

#include <filesystem>

#include "art/sprite_library.h"

namespace bake {

/// Writes tiles.json, in which every pass of a `*.tiles.json` lists its sprite for each mask, position and variant.
void BakeTiles(const SpriteLibrary& library, const std::filesystem::path& artFolder,
               const std::filesystem::path& output);

}  // namespace bake
