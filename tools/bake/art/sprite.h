#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/geometry.h"

namespace bake {

class Drawing;

/// The atlas of everything that a battle can show: one page, so that a battle needs one texture.
constexpr std::string_view MainAtlas = "main";
/// Each sprite of this atlas gets a page to itself.
constexpr std::string_view OwnAtlas = "own";

/// One sheet of a sprite's stack: a drawing or, without one, another sprite.
struct Layer {
    const Drawing* drawing = nullptr;
    std::string sprite;
    Transform transform;
    double opacity = 1;
    /// Lets the layer through only where this drawing is opaque.
    const Drawing* clip = nullptr;
};

/// How to draw one picture, whether it comes from a single SVG file or from a recipe.
struct Sprite {
    /// The untrimmed extent, in art px from the pivot.
    Box ArtBox() const { return toArt.Bounds(viewBox); }

    std::string key;
    /// The file that defines it, for error messages.
    std::filesystem::path source;
    std::string atlas{MainAtlas};
    Box viewBox;
    /// From the coordinates of the view box and the layers to art px.
    Transform toArt;
    /// Nine-slice insets in art px: left, top, right, bottom.
    std::optional<std::array<double, 4>> border;
    /// The style sheet over the layers that are drawings.
    std::string palette;
    std::vector<Layer> layers;
};

}  // namespace bake
