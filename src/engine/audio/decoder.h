#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_clip.h"

struct OggVorbis_File;

namespace engine {

/// Reads a clip's file as interleaved 16-bit samples.
class Decoder {
public:
    /// Null for a silent clip, and for a broken file, which is logged the first time.
    static std::unique_ptr<Decoder> Open(const AudioClip& clip);
    ~Decoder();

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::size_t SampleCount() const;
    void Seek(float seconds);
    /// The number of samples read; fewer than asked for only at the end of a clip that does not loop.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    std::unique_ptr<OggVorbis_File> file;
    int channels = 0;
    int sampleRate = 0;
};

}  // namespace engine
