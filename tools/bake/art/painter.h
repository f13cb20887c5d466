#pragma once

#include <string>

#include "art/image.h"
#include "art/sprite_library.h"
#include "common/cache.h"

namespace bake {

/// A sprite as pixels, without its transparent margins.
struct Cutout {
    /// Where the pixels lie in the untrimmed picture.
    Rect rect;
    /// What they cover, in art px from the pivot.
    Box quad;
    std::string qoi;
};

/// Draws the sprite's whole box at `scale` pixels to the art px.
Image Render(const SpriteLibrary& library, const Sprite& sprite, double scale);

/// The sprite as the game gets it; drawn only if the cache does not have it.
Cutout Cut(const SpriteLibrary& library, const Sprite& sprite, const Cache& cache);

}  // namespace bake
