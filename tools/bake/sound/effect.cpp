#include "sound/effect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace bake {

namespace {

/// Below these levels, against the peak, a sound has not begun yet or is over.
constexpr double onsetDecibels = -36;
constexpr double silenceDecibels = -54;
/// About the time over which the ear sums up a short sound.
constexpr double earSeconds = 0.1;
/// Silence after the mix, for an echo or a reverb to ring into.
constexpr double ringSeconds = 1;
constexpr double fadeInSeconds = 0.001;
constexpr float fadeOutShare = 0.35f;

Wave RenderLayer(const Studio& studio, const SoundLayer& layer) {
    const Wave source = layer.score.empty() ? studio.Synthesise(layer.synth)
                                            : studio.Perform(studio.Compile(layer.score), Studio::Room::Dry);
    Wave wave = studio.Process(source, layer.effects, 1);
    const float peak = wave.Peak();
    if (peak == 0) throw std::runtime_error("a layer is silent");
    wave.Amplify(Amplitude(layer.decibels) / peak);
    return wave;
}

void TrimSilence(Wave& wave) {
    const auto louderThan = [peak = wave.Peak()](double decibels) {
        return [floor = peak * Amplitude(decibels)](float sample) { return std::abs(sample) > floor; };
    };
    std::vector<float>& samples = wave.samples;
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), louderThan(silenceDecibels)).base(), samples.end());
    samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(), louderThan(onsetDecibels)));
}

/// Keeps the two cut ends from clicking.
void FadeEnds(Wave& wave) {
    const auto length = static_cast<float>(wave.Frames());
    const auto fadeIn = static_cast<float>(FramesIn(fadeInSeconds));
    for (std::size_t i = 0; i < wave.Frames(); ++i) {
        const auto at = static_cast<float>(i);
        wave.samples[i] *= std::min({1.0f, at / fadeIn, (length - at) / (length * fadeOutShare)});
    }
}

}  // namespace

Wave RenderEffect(const Studio& studio, const Recipe& recipe) {
    Wave mix;
    for (const SoundLayer& layer : recipe.layers) mix.Add(RenderLayer(studio, layer), FramesIn(layer.startSeconds));
    mix.samples.resize(mix.Frames() + FramesIn(ringSeconds));

    Arguments effects = recipe.effects;
    effects.insert(effects.end(), {"highpass", "35", "speed", fmt::format("{}c", recipe.semitones * 100)});
    Wave clip = studio.Process(mix, effects, 1);

    TrimSilence(clip);
    clip.samples.resize(std::min(clip.Frames(), FramesIn(recipe.maxSeconds)));
    FadeEnds(clip);
    clip.Level(recipe.loudnessDecibels, earSeconds);
    return clip;
}

}  // namespace bake
