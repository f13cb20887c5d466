#pragma once

#include <span>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"

namespace engine {

class GlyphCache;

/// A piece of a page, stretched over a rectangle.
struct Patch {
    /// The sprite, `scale` units to the art pixel, with its pivot at `pivot`.
    static Patch Of(const Sprite& sprite, Vec2 pivot, Vec2 scale) {
        return {sprite.page, {pivot + sprite.quad.min * scale, pivot + sprite.quad.max * scale}, sprite.texels};
    }

    bool IsEmpty() const { return !(area.min.x < area.max.x && area.min.y < area.max.y); }
    Vec2 TexelAt(Vec2 point) const;
    /// The part of it that lies within `window`.
    Patch Clipped(const Rect& window) const;

    int page = 0;
    Rect area;
    /// With y downwards.
    Rect texels;
};

/// Turns what a drawable shows, in its own node's space, into triangles on the screen. What is off screen is dropped.
class Painter {
public:
    Painter(DrawList& target, GlyphCache& glyphCache, Vec2 screenSize)
        : list(target), glyphs(glyphCache), screen(screenSize) {}

    /// Begins a drawable: `toScreen` leads from its node's space to pixels, and `look` lies on all that it draws.
    void Begin(const Affine& toScreen, Color lookTint, bool lookAdditive);
    /// Draws in world space instead, until the next drawable.
    void LeaveSpaceOf(const Node& node);
    /// Adds light instead of covering, until the next drawable.
    void SetAdditive() { additive = true; }

    void Draw(const Patch& patch, Color color);
    /// `placement` leads from the patch's space to the node's.
    void Draw(const Patch& patch, const Affine& placement, Color color);
    /// The part of the patch within a convex outline.
    void DrawPart(const Patch& patch, std::span<const Vec2> outline, Color color);
    /// Plain white, for bars, veils and lines.
    Patch Solid(const Rect& area);

    /// The upright box around the screen, in the node's space.
    Rect VisibleArea() const;
    /// Screen pixels to one of the node's units.
    float Magnification() const;
    GlyphCache& Glyphs() const { return glyphs; }

private:
    void DrawQuad(const Patch& patch, const Affine& toScreen, Color color);
    Texel Shade(Color color) const;
    void AddFan(int page, std::span<const DrawList::Vertex> corners);

    DrawList& list;
    GlyphCache& glyphs;
    Vec2 screen;
    Affine space;
    Color tint;
    bool additive = false;
    const Sprite* white = nullptr;
};

}  // namespace engine
