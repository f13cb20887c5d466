/*
 * Draws the sprite scaled from art pixels to units, or nothing without one.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"

namespace engine {

void SpriteRenderer::Draw(Painter& painter) const {
    if (sprite) painter.Draw(Patch::Of(*sprite, Vec2(0), Vec2(1 / kPixelsPerUnit)), color);
}

}  // namespace engine
