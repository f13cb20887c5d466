/*
 * Draws a rectangle as plain colour, as one fitted sprite or as nine slices, showing just the
 * filled share. Draw settles the visible area first, then passes each patch through one lambda,
 * which paints it whole or hands it to DrawSwept for a partial radial fill. Horizontal and
 * vertical fills shrink the area instead.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>

#include <glm/common.hpp>

#include "engine/graphics/painter.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

bool IsSliced(const Sprite& sprite) {
    return sprite.border.min + sprite.border.max != Vec2(0);
}

/// The factor by which something of `length` has to shrink to fit into `room`.
float Squeeze(float length, float room) {
    // A length of 40 in a room of 30 gives 0.75. With a room of 0 or more, the division happens
    // just for positive lengths.
    return length > room ? room / length : 1;
}

Patch Fitted(const Sprite& sprite, const Rect& area, Image::Fit fit) {
    // A sprite of 100 by 50 in an area of 200 by 200 gets the scales 2 and 4. Contain takes 2 and
    // covers 200 by 100; Cover takes 4 and reaches 400 by 200, which the caller clips.
    Vec2 scale = area.Size() / sprite.Size();
    if (fit == Image::Fit::Contain) scale = Vec2(std::min(scale.x, scale.y));
    if (fit == Image::Fit::Cover) scale = Vec2(std::max(scale.x, scale.y));
    return Patch::Of(sprite, area.Centre() - sprite.box.Centre() * scale, scale);
}

/// Calls `draw` with the nine pieces that cover `shown`, which is `area` or the filled part of it.
void Slice(const Sprite& sprite, const Rect& area, const Rect& shown, const auto& draw) {
    // Corners keep their shape in a small area; only a nearly empty bar squashes them.
    const Vec2 borders = sprite.border.min + sprite.border.max;
    Vec2 scale(std::min(Squeeze(borders.x, area.Size().x), Squeeze(borders.y, area.Size().y)));
    // Each axis shrinks on its own here: borders of 20 and 20 in a filled part 10 wide are scaled
    // by 0.25, to 5 each.
    scale *= Vec2(Squeeze(borders.x * scale.x, shown.Size().x), Squeeze(borders.y * scale.y, shown.Size().y));

    const Patch whole{sprite.page, sprite.quad, sprite.texels};
    const std::array from{whole.TexelAt(sprite.box.min), whole.TexelAt(sprite.box.min + sprite.border.min),
                          whole.TexelAt(sprite.box.max - sprite.border.max), whole.TexelAt(sprite.box.max)};
    const std::array to{shown.min, shown.min + sprite.border.min * scale, shown.max - sprite.border.max * scale,
                        shown.max};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            // The texel rectangle takes the upper edge as its minimum, because texel y runs
            // against the y of the area.
            draw(Patch{sprite.page,
                       {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}},
                       {{from[x].x, from[y + 1].y}, {from[x + 1].x, from[y].y}}});
        }
    }
}

/// Draws the part of the patch that a hand sweeps, going clockwise from the top for `share` of a turn.
void DrawSwept(Painter& painter, const Patch& patch, const Rect& dial, float share, Color color) {
    const Vec2 hub = dial.Centre();
    const Vec2 hand = Rotated({0, 1}, -360 * share);
    const bool pastHalf = share > 0.5f;
    // Past half a turn the right side is complete, and the hand cuts just the left. Each side
    // spans half a turn at most, so a single straight cut is enough.
    if (pastHalf) painter.Draw(patch.Clipped({{hub.x, dial.min.y}, dial.max}), color);

    const Patch half =
        patch.Clipped(pastHalf ? Rect{dial.min, {hub.x, dial.max.y}} : Rect{{hub.x, dial.min.y}, dial.max});
    const auto [low, high] = half.area;
    const std::array corners{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
    // The cross product of hand and point, 0 or more on the side already swept. At a quarter turn
    // the hand is (1, 0), so points above the hub are kept and those below dropped.
    const auto behindHand = [&](Vec2 point) { return hand.x * (point.y - hub.y) - hand.y * (point.x - hub.x); };
    // Each of the four edges adds at most its start and one crossing, hence room for eight points.
    std::array<Vec2, 2 * corners.size()> outline{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        const float here = behindHand(from);
        const float there = behindHand(to);
        if (here >= 0) outline[count++] = from;
        // The signs differ here, so the divisor is not 0. Values of 1 and -3 put the crossing a
        // quarter of the way along.
        if ((here >= 0) != (there >= 0)) outline[count++] = glm::mix(from, to, here / (here - there));
    }
    painter.DrawPart(half, std::span(outline).first(count), color);
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    UiRect& rect = GetNode().GetOrAdd<UiRect>();
    rect.anchorMax = rect.anchorMin;
    // Equal anchors stretch by nothing; setting that now makes the new size hold before the next
    // layout pass.
    rect.stretch = Vec2(0);
    rect.size = sprite->Size();
}

void Image::Draw(Painter& painter) const {
    const UiRect* rect = GetNode().Get<UiRect>();
    // Written as a negation so that a fill amount that is not a number draws nothing too.
    if (!rect || color.a <= 0 || !(fillAmount > 0)) return;
    const Rect area = rect->Local();
    if (area.Size().x <= 0 || area.Size().y <= 0) return;

    const bool partial = fillAmount < 1;
    Rect shown = area;
    if (partial && fillMethod == FillMethod::Horizontal) shown.max.x = std::lerp(area.min.x, area.max.x, fillAmount);
    if (partial && fillMethod == FillMethod::Vertical) shown.max.y = std::lerp(area.min.y, area.max.y, fillAmount);
    const auto draw = [&](const Patch& patch) {
        if (partial && fillMethod == FillMethod::Radial) {
            DrawSwept(painter, patch, area, fillAmount, color);
        } else {
            painter.Draw(patch, color);
        }
    };

    if (!sprite) {
        draw(painter.Solid(shown));
    } else if (IsSliced(*sprite) && fit == Fit::Stretch) {
        // Gets the filled part as its target rather than being clipped to it, so a partly filled
        // bar keeps its end border.
        Slice(*sprite, area, shown, draw);
    } else {
        draw(Fitted(*sprite, area, fit).Clipped(shown));
    }
}

}  // namespace engine
