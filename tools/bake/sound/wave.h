#pragma once

#include <cstddef>
#include <vector>

namespace bake {

inline constexpr int sampleRate = 44100;

/// The nearest whole number of frames.
std::size_t FramesIn(double seconds);
/// Decibels as a factor on samples.
float Amplitude(double decibels);

/// Sound in memory: interleaved samples, full scale at 1.
struct Wave {
    std::size_t Frames() const { return samples.size() / channels; }
    float Peak() const;
    /// The root mean square of the loudest stretch of `seconds`, discounting the deep bass that ears and small
    /// speakers barely register.
    float Loudness(double seconds) const;

    void Amplify(float factor);
    /// Brings `Loudness(seconds)` to `decibels`, or as near as it gets without clipping.
    void Level(double decibels, double seconds);
    /// Mixes in a wave with as many channels from `frame` on, growing as needed.
    void Add(const Wave& other, std::size_t frame);
    /// Cuts the wave to `frames` and lays what rang on beyond that over the start, so that it loops without a seam.
    void Fold(std::size_t frames);

    int channels = 1;
    std::vector<float> samples;
};

}  // namespace bake
