#pragma once

#include <span>

#include "engine/audio/audio_source.h"

namespace engine {

/// The magnitudes of the clip's left channel just before `seconds`; a full-scale sine gives about 0.2.
void MeasureSpectrum(const AudioClip& clip, float seconds, std::span<float, AudioSource::kSpectrumSize> values);

}  // namespace engine
