#pragma once

#include <filesystem>

namespace bake {

/// Gathers the sheets of text/ into terms.json, once every term is complete and can be shown in the game's fonts.
void BakeTerms(const std::filesystem::path& sourceAssets, const std::filesystem::path& output);

}  // namespace bake
