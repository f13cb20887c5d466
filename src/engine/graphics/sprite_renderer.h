#pragma once

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Shows a sprite with its pivot on the node, `kPixelsPerUnit` art pixels to the unit.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(const Sprite* shown = nullptr, int layer = 0) : sprite(shown) { sortingLayer = layer; }
    explicit SpriteRenderer(std::string_view spriteKey, int layer = 0) : SpriteRenderer(LoadSprite(spriteKey), layer) {}
    void Draw(Painter& painter) const override;

    const Sprite* sprite;
};

}  // namespace engine
