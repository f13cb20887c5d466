#pragma once

#include <string>
#include <vector>

#include "sound/studio.h"

namespace bake {

/// One voice of a sound effect: either synthesised, or notes on the sound font.
struct SoundLayer {
    double startSeconds = 0;
    /// Its peak, against the other layers'.
    double decibels = 0;
    /// The arguments of sox's `synth`; empty for notes.
    Arguments synth;
    /// A whole ABC score; empty for a synthesised layer.
    std::string score;
    Arguments effects;
};

/// How to make one sound effect; docs/CONTENT.md describes the written form.
struct Recipe {
    std::string name;
    /// The lines that it was read from, without comments.
    std::string text;
    double loudnessDecibels = -20;
    /// The sound is faded out to end by then.
    double maxSeconds = 3;
    /// How far this variant is played above or below the written pitch.
    double semitones = 0;
    std::vector<SoundLayer> layers;
    /// Applied to the mix of all layers.
    Arguments effects;
};

/// Reads a .sounds file, giving each variant a recipe of its own; throws with the number of a faulty line.
std::vector<Recipe> ParseRecipes(const std::string& text);

}  // namespace bake
