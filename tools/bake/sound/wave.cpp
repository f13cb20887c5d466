/*
 * Measures and reshapes interleaved samples in memory. Level ties the parts together: it takes
 * Loudness and Peak, turns decibels into factors with Amplitude and hands the smaller gain to
 * Amplify.
 */
#include "sound/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake {

namespace {

/// Leaves room for the overshoot that lossy encoding adds.
constexpr double ceilingDecibels = -2;
constexpr double deepBassHertz = 150;

}  // namespace

std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

float Amplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Wave::Loudness(double seconds) const {
    constexpr double follow = 2 * std::numbers::pi * deepBassHertz / sampleRate;
    const std::size_t window = FramesIn(seconds) * channels;
    std::vector<double> bass(channels);
    // Entry i holds the energy of all samples before i, so the energy of any stretch is one
    // subtraction and the window slides in a single pass.
    std::vector<double> energyBefore(samples.size() + 1);
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& low = bass[i % channels];
        // A running average per channel follows the deep bass; what is left after subtracting it
        // counts as heard.
        low += follow * (samples[i] - low);
        const double heard = samples[i] - low;
        energyBefore[i + 1] = energyBefore[i] + heard * heard;
        most = std::max(most, energyBefore[i + 1] - energyBefore[i + 1 - std::min(window, i + 1)]);
    }
    // Divides by the whole window even if the wave is shorter: one second of sound measured over
    // three counts a third of its energy. The window must hold at least one frame.
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Wave::Amplify(float factor) {
    for (float& sample : samples) sample *= factor;
}

void Wave::Level(double decibels, double seconds) {
    const float loudness = Loudness(seconds);
    if (loudness == 0) throw std::runtime_error("it is silent");
    // The smaller gain wins. For -23 dB (0.071) at loudness 0.01 and peak 0.5, the wish is 7.1 but
    // the ceiling (0.794) allows 1.59.
    Amplify(std::min(Amplitude(decibels) / loudness, Amplitude(ceilingDecibels) / Peak()));
}

void Wave::Add(const Wave& other, std::size_t frame) {
    const std::size_t first = frame * channels;
    samples.resize(std::max(samples.size(), first + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[first + i] += other.samples[i];
}

void Wave::Fold(std::size_t frames) {
    const std::size_t length = frames * channels;
    // A tail longer than the loop wraps repeatedly: with a length of 4, sample 9 lands on 1. Whole
    // frames keep the channels apart.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace bake
