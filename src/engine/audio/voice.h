#pragma once

#include <array>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class Decoder;

/// One clip sounding on the device. It only follows its `AudioSource`, and keeps no state that the game reads.
class Voice {
public:
    /// Both give null where nothing can be heard. A shot is played from memory; a stream is decoded as it goes.
    static std::unique_ptr<Voice> Shot(const AudioClip& clip);
    static std::unique_ptr<Voice> Stream(const AudioClip& clip, float fromSeconds);

    explicit Voice(unsigned deviceSource);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Starts it, and keeps it going. `pan` runs from -1, left, to 1, right.
    void Update(float gain, float pan, bool paused, bool loop);

private:
    static std::unique_ptr<Voice> Create();
    void Refill(bool loop);

    unsigned source;
    std::unique_ptr<Decoder> decoder;
    std::array<unsigned, 6> buffers{};
    std::size_t nextBuffer = 0;
};

}  // namespace engine
