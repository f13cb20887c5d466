#pragma once

#include <array>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

class ProgramCreateShape;

/// The finery of the visualiser: light between its two rings, beads on their points, and a crown of bars that shows
/// the whole spectrum, from the bass at the bottom up both sides to the treble.
class SpectrumHalo : public engine::Drawable {
public:
    explicit SpectrumHalo(ProgramCreateShape& rings);

    void LateUpdate() override;
    void Draw(engine::Painter& painter) const override;

private:
    static constexpr std::size_t kBands = 40;

    void DrawCrown(engine::Painter& painter) const;
    void DrawRings(engine::Painter& painter) const;

    engine::Ref<ProgramCreateShape> shape;
    const engine::Sprite* glow = engine::LoadSprite("ui/glow");
    const engine::Sprite* disc = engine::LoadSprite("ui/disc");
    const engine::Sprite* bar = engine::LoadSprite("ui/spectrum_bar");
    /// From 0 to 1. They jump up and sink back.
    std::array<float, kBands> levels{};
};
