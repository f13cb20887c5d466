/*
 * Measures how loud each frequency band of a clip is around a playback time. It decodes one window
 * of samples ending at that time, fades its edges, and runs a real Fourier transform over it. The
 * decoder, transform and sample memory are kept between calls, so asking about the same clip again
 * costs no reopening.
 */
#include "engine/audio/spectrum.h"

#include <algorithm>
#include <array>
#include <vector>

#include <kiss_fftr.h>

#include "engine/audio/decoder.h"

namespace engine {

namespace {

// A real transform of N samples gives N / 2 + 1 bins, so twice the spectrum's size fills every
// value; the last bin is left over.
constexpr std::size_t kWindow = AudioSource::kSpectrumSize * 2;

/// Has a decoder of its own, as the device's runs ahead of what is heard, and there may be no device.
struct Analyser {
    Analyser() {
        std::size_t size = 0;
        // Without memory this call only reports the size needed. The second call builds the
        // transform inside `memory`, which therefore must not be resized afterwards.
        kiss_fftr_alloc(kWindow, 0, nullptr, &size);
        memory.resize(size);
        transform = kiss_fftr_alloc(kWindow, 0, memory.data(), &size);
    }

    std::vector<std::byte> memory;
    kiss_fftr_cfg transform;
    const AudioClip* clip = nullptr;
    std::unique_ptr<Decoder> decoder;
    std::vector<std::int16_t> samples;
};

// Fades the window from 0 at its ends (0.42 - 0.5 + 0.08) to about 1 in the middle, so that the
// cut edges do not smear over other bands.
float Blackman(std::size_t index) {
    const float phase = 2 * kPi * static_cast<float>(index) / (kWindow - 1);
    return 0.42f - 0.5f * std::cos(phase) + 0.08f * std::cos(2 * phase);
}

}  // namespace

void MeasureSpectrum(const AudioClip& clip, float seconds, std::span<float, AudioSource::kSpectrumSize> values) {
    auto& analyser = WorldState<Analyser>();
    // A clip that failed to open leaves a null decoder, and is not tried again until another clip
    // has been asked for.
    if (std::exchange(analyser.clip, &clip) != &clip) analyser.decoder = Decoder::Open(clip);
    std::ranges::fill(values, 0.f);
    if (!analyser.decoder) return;

    Decoder& decoder = *analyser.decoder;
    const auto channels = static_cast<std::size_t>(decoder.Channels());
    // Zeroed each time, so a window that runs past the clip's end is filled up with silence.
    analyser.samples.assign(kWindow * channels, 0);
    decoder.Seek(std::max(seconds - kWindow / static_cast<float>(decoder.SampleRate()), 0.f));
    decoder.Read(analyser.samples, false);

    constexpr float fullScale = 32768;
    std::array<float, kWindow> wave{};
    for (std::size_t i = 0; i < kWindow; ++i) {
        wave[i] = static_cast<float>(analyser.samples[i * channels]) / fullScale * Blackman(i);
    }
    std::array<kiss_fft_cpx, kWindow / 2 + 1> bins{};
    kiss_fftr(analyser.transform, wave.data(), bins.data());
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::hypot(bins[i].r, bins[i].i) / kWindow;
}

}  // namespace engine
