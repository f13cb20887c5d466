#pragma once

#include <filesystem>

namespace bake {

/// Bakes the sprites, tiles and dolls of art/; returns how full the main atlas is, from 0 to 1.
double BakeArt(const std::filesystem::path& sourceAssets, const std::filesystem::path& output,
               const std::filesystem::path& cache);

}  // namespace bake
