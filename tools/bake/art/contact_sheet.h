#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct SheetOptions {
    /// Sprites and dolls whose key begins with one of these are shown.
    std::vector<std::string> prefixes{""};
    /// "#rrggbb" or "none"; left empty, a sheet is grey and a lone sprite transparent.
    std::string background;
    /// Pixels to the art px.
    double scale = 2;
    int width = 2000;
};

/// Draws labelled sprites and dolls straight from their sources into a PNG file, for an artist to look over.
/// A single prefix that is a whole key gives just that picture.
void WriteContactSheet(const std::filesystem::path& sourceAssets, const SheetOptions& options,
                       const std::filesystem::path& file);

}  // namespace bake
