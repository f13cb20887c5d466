/*
 * Turns patches into vertices and indices of the draw list. Begin sets the space, tint and
 * blending that hold for the draws after it, so it has to come first for each drawable. Quads are
 * dropped when they are empty, off screen or without any light or cover; what remains goes through
 * AddFan, which starts a new batch only when the page changes.
 */
#include "engine/graphics/painter.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>

namespace engine {
namespace {

constexpr std::string_view kWhiteSprite = "white";

Rect BoxAround(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return {{std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y))},
            {std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))}};
}

}  // namespace

// Flips y, which runs upwards in `area` and downwards in `texels`. With an area from (0, 0) to (2,
// 2) and texels from (10, 20) to (14, 24), the point (1, 0.5) gives (12, 23). The area must not be
// empty, as its size is the divisor.
Vec2 Patch::TexelAt(Vec2 point) const {
    return texels.min + Vec2(point.x - area.min.x, area.max.y - point.y) / area.Size() * texels.Size();
}

Patch Patch::Clipped(const Rect& window) const {
    Patch part{page, {glm::max(area.min, window.min), glm::min(area.max, window.max)}, {}};
    // A window that misses the patch leaves min at or above max, which counts as empty and draws
    // nothing.
    if (part.IsEmpty()) return part;
    part.texels = {TexelAt({part.area.min.x, part.area.max.y}), TexelAt({part.area.max.x, part.area.min.y})};
    return part;
}

void Painter::Begin(const Affine& toScreen, Color lookTint, bool lookAdditive) {
    space = toScreen;
    tint = lookTint;
    additive = lookAdditive;
}

void Painter::LeaveSpaceOf(const Node& node) {
    const Affine toWorld = node.WorldMatrix();
    const Affine axes{toWorld.xAxis, toWorld.yAxis};
    // The inverse matrix, column by column. Its axes are unit vectors taken back without the
    // node's position, which would shift them. For a node at (3, 0) with scale 2, the axes shrink
    // to 0.5 and the origin is (-1.5, 0).
    space = space * Affine{axes.Inverse({1, 0}), axes.Inverse({0, 1}), toWorld.Inverse({0, 0})};
}

void Painter::Draw(const Patch& patch, Color color) {
    DrawQuad(patch, space, color);
}

void Painter::Draw(const Patch& patch, const Affine& placement, Color color) {
    DrawQuad(patch, space * placement, color);
}

void Painter::DrawQuad(const Patch& patch, const Affine& toScreen, Color color) {
    if (patch.IsEmpty()) return;
    // Each corner comes from its own coordinates alone, so that neighbouring tiles share theirs to the last bit.
    const auto [low, high] = patch.area;
    const Vec2 topLeft = toScreen * Vec2(low.x, high.y);
    const Vec2 topRight = toScreen * high;
    const Vec2 bottomRight = toScreen * Vec2(high.x, low.y);
    const Vec2 bottomLeft = toScreen * low;
    if (!BoxAround(topLeft, topRight, bottomRight, bottomLeft).Overlaps({Vec2(0), screen})) return;
    const Texel shade = Shade(color);
    if (shade == Texel{}) return;
    const auto [first, last] = patch.texels;
    AddFan(patch.page, std::array<DrawList::Vertex, 4>{{{topLeft, shade, first},
                                                        {topRight, shade, {last.x, first.y}},
                                                        {bottomRight, shade, last},
                                                        {bottomLeft, shade, {first.x, last.y}}}});
}

void Painter::DrawPart(const Patch& patch, std::span<const Vec2> outline, Color color) {
    if (patch.IsEmpty()) return;
    const Texel shade = Shade(color);
    const auto vertex = [&](Vec2 point) { return DrawList::Vertex{space * point, shade, patch.TexelAt(point)}; };
    // The triangles all start at the first point, which fills the outline exactly only if it is
    // convex. Fewer than three points draw nothing.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        AddFan(patch.page, std::array{vertex(outline[0]), vertex(outline[i - 1]), vertex(outline[i])});
    }
}

Patch Painter::Solid(const Rect& area) {
    if (!white && Store().Has<Sprite>(kWhiteSprite)) white = LoadSprite(kWhiteSprite);
    if (!white) return {};
    // All corners get the same texel position, the sprite's centre, so however far the area is
    // stretched, no neighbour on the page shows at its edges.
    return {white->page, area, Rect::Around(white->texels.Centre(), Vec2(0))};
}

Rect Painter::VisibleArea() const {
    return BoxAround(space.Inverse({0, 0}), space.Inverse({screen.x, 0}), space.Inverse(screen),
                     space.Inverse({0, screen.y}));
}

float Painter::Magnification() const {
    return std::max(glm::length(space.xAxis), glm::length(space.yAxis));
}

Texel Painter::Shade(Color color) const {
    const Color mixed = color * tint;
    const float alpha = std::clamp(mixed.a, 0.f, 1.f);
    // Alpha says how much of the background is covered, so zero alpha with the colours kept only
    // adds light. A mix of (1, 1, 1, 0.5) becomes 0.5 in all four channels, or 0.5, 0.5, 0.5, 0
    // when additive.
    return {ToByte(mixed.r * alpha), ToByte(mixed.g * alpha), ToByte(mixed.b * alpha), ToByte(additive ? 0 : alpha)};
}

void Painter::AddFan(int page, std::span<const DrawList::Vertex> corners) {
    if (list.batches.empty() || list.batches.back().page != page) {
        list.batches.push_back({.page = page,
                                .firstVertex = static_cast<int>(list.vertices.size()),
                                .firstIndex = static_cast<int>(list.indices.size())});
    }
    DrawList::Batch& batch = list.batches.back();
    // Indices count from the batch's first vertex, not the list's. A second quad in a batch has
    // hub 4 and adds 4, 5, 6 and 4, 6, 7.
    const int hub = batch.vertexCount;
    const int count = static_cast<int>(corners.size());
    list.vertices.insert(list.vertices.end(), corners.begin(), corners.end());
    for (int i = 2; i < count; ++i) list.indices.insert(list.indices.end(), {hub, hub + i - 1, hub + i});
    batch.vertexCount += count;
    batch.indexCount += 3 * (count - 2);
}

}  // namespace engine
