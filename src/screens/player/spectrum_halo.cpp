/*
 * Turns the music's current samples into forty levels and paints them as light around the two
 * rings. `LateUpdate` is the one place that changes `levels`, through `BandStart` and `Level`, and
 * `Draw` just reads them together with the ring points that `shape` holds. The glow goes first,
 * then the crown, then the facets and beads, so that the rings lie on top.
 */
#include "screens/player/spectrum_halo.h"

#include <algorithm>
#include <span>

#include "engine/graphics/painter.h"
#include "engine/time/clock.h"
#include "flow/player/audio_play_manager.h"
#include "flow/player/program_create_shape.h"
#include "screens/kit/palette.h"

using namespace engine;
namespace palette = kit::palette;

namespace {

constexpr float kCrownRadius = 1 + VisableGroup::kReach;
constexpr float kLongestBar = 0.6f;
constexpr float kBarWidth = 0.1f;
/// Levels that a bar sinks in a second.
constexpr float kSinking = 2.2f;

/// Where a band begins in the spectrum. Low ones are one value wide, and high ones ever wider, as the ear hears them.
std::size_t BandStart(std::size_t band) {
    // Adding `band` keeps the starts strictly rising, so no band is empty. Band 0 starts at 1,
    // which skips value 0, band 5 covers 6 and 7, and the last of 40 bands ends before 198, so the
    // samples must hold at least that many values.
    return band + static_cast<std::size_t>(std::pow(1.135f, static_cast<float>(band)));
}

/// From 0 to 1. Music grows fainter towards the treble, so higher bands are lifted.
float Level(std::span<const float> samples, std::size_t band) {
    constexpr float halfLevel = 0.02f;
    const std::size_t start = BandStart(band);
    const float peak = std::ranges::max(samples.subspan(start, BandStart(band + 1) - start));
    // The lift grows with the band's start, and the division squeezes any loudness below 1. In
    // band 0, a peak of 0.004 is lifted by 5 to 0.02, which gives 0.5, and silence gives 0.
    const float lifted = peak * static_cast<float>(start + 4);
    return lifted / (lifted + halfLevel);
}

Color Mix(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share), 1};
}

// Both halves meet at gold when `pitch` is 0.5, so the colours run on without a jump.
Color BandColour(float pitch) {
    return pitch < 0.5f ? Mix(palette::lava, palette::gold, pitch * 2)
                        : Mix(palette::gold, palette::jade, pitch * 2 - 1);
}

void DrawSpot(Painter& painter, const Sprite& sprite, Vec2 centre, float diameter, Color colour) {
    painter.Draw(Patch::Of(sprite, centre, diameter / sprite.Size()), colour);
}

}  // namespace

SpectrumHalo::SpectrumHalo(ProgramCreateShape& rings) : shape(rings) {
    sortingLayer = -1;
}

void SpectrumHalo::LateUpdate() {
    for (std::size_t band = 0; band < kBands; ++band) {
        // A louder sample wins at once, while a full bar needs about 0.45 seconds to sink to
        // nothing, whatever the frame rate.
        const float sunk = levels[band] - kSinking * Time().delta;
        levels[band] = std::max(sunk, Level(AudioPlayManager::Instance->samples, band));
    }
}

void SpectrumHalo::Draw(Painter& painter) const {
    const float bass = (levels[0] + levels[1] + levels[2]) / 3;
    DrawSpot(painter, *glow, Vec2(0), 6.4f, palette::ice.WithAlpha(0.12f + 0.2f * bass));
    DrawSpot(painter, *glow, Vec2(0), 0.7f + 1.3f * bass, palette::glow.WithAlpha(0.75f));
    DrawCrown(painter);
    DrawRings(painter);
}

void SpectrumHalo::DrawCrown(Painter& painter) const {
    for (std::size_t band = 0; band < kBands; ++band) {
        // The half step centres each bar in its share of the half circle. Band 0 stands 2.25
        // degrees to either side of the bottom, so its two bars do not overlap, and neighbours are
        // 4.5 degrees apart.
        const float pitch = (static_cast<float>(band) + 0.5f) / kBands;
        const Vec2 size(kBarWidth + kLongestBar * levels[band], kBarWidth);
        const Patch patch = Patch::Of(*bar, {kCrownRadius, 0}, size / bar->Size());
        for (const float side : {-180.f, 180.f}) {
            const Vec2 outwards = Rotated({0, -1}, side * pitch);
            // The patch lies on the x axis at the crown's radius. These two axes turn it so that
            // its length points away from the centre.
            painter.Draw(patch, {outwards, {-outwards.y, outwards.x}}, BandColour(pitch));
        }
    }
}

void SpectrumHalo::DrawRings(Painter& painter) const {
    const std::vector<Vec3>& outer = shape->line->points;
    const std::vector<Vec3>& inner = shape->line2->points;
    const Patch light = painter.Solid(Rect::Around(Vec2(0), Vec2(kCrownRadius)));
    // `inner` is read with the indices of `outer`, so it needs at least as many points.
    for (std::size_t i = 1; i < outer.size(); ++i) {
        const Color tint = i % 2 == 0 ? palette::jade : palette::ice;
        // Two facets, as the four corners need not be convex.
        painter.DrawPart(light, std::array<Vec2, 3>{outer[i - 1], outer[i], inner[i]}, tint.WithAlpha(0.36f));
        painter.DrawPart(light, std::array<Vec2, 3>{outer[i - 1], inner[i], inner[i - 1]}, tint.WithAlpha(0.2f));
    }
    // A loop of its own, so that no later facet covers a bead.
    for (std::size_t i = 1; i < outer.size(); ++i) {
        DrawSpot(painter, *glow, outer[i], 0.5f, palette::gold.WithAlpha(0.7f));
        DrawSpot(painter, *disc, outer[i], 0.14f, palette::gold);
        DrawSpot(painter, *disc, inner[i], 0.09f, palette::jade);
    }
}
