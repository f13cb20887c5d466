#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

struct AudioClip;

/// The sound device, or what stands in for it.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;

    Mixer();
    ~Mixer();

    bool IsSilent() const { return !native; }
    /// With the loopback output: the last frame's sound, left and right interleaved.
    std::span<const float> LastFrame() const;
    void EndFrame(float seconds);
    void SetSuspended(bool suspended);
    /// A device buffer that holds the whole of a short clip, decoded on first use; 0 if it cannot be read.
    unsigned BufferOf(const AudioClip& clip);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

/// Holds all sound still, for as long as the game itself is not stepped.
void SetAudioSuspended(bool suspended);

}  // namespace engine
