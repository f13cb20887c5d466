#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Voice;

/// Plays one clip that can be steered, and any number of one-shots. It runs on unscaled time and keeps that time
/// without a sound card too; deactivating its node stops everything.
class AudioSource : public Component {
public:
    static constexpr std::size_t kSpectrumSize = 512;

    AudioSource();
    ~AudioSource() override;

    /// Plays `clip`: from the start, or from where `Seek` has put a source that was not playing. Ends a pause.
    void Play();
    void PlayOneShot(const AudioClip* shot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    /// False while paused.
    bool IsPlaying() const { return state == State::Playing && !paused; }
    /// The clip has reached its end and stopped by itself.
    bool HasEnded() const { return state == State::Ended; }
    /// Seconds into the clip; its length once it has ended.
    float Position() const { return position; }
    void Seek(float seconds);
    /// Magnitudes of the left channel at the playing position, from 0 Hz to half the sample rate, through a Blackman
    /// window and scaled by the volume; zeros while nothing plays.
    void GetSpectrum(std::span<float, kSpectrumSize> values);
    /// The clips of the one-shots that are sounding.
    std::vector<const AudioClip*> OneShots() const;

    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    /// 0 sounds the same everywhere; 1 is panned and softened by its place relative to the main camera.
    float spatialBlend = 0;

private:
    enum class State { Stopped, Playing, Ended };
    struct Shot {
        const AudioClip* clip;
        float volumeScale;
        float position;
        std::unique_ptr<Voice> voice;
    };
    void Steer(Voice* voice, float volumeScale) const;

    State state = State::Stopped;
    bool paused = false;
    float position = 0;
    const AudioClip* playing = nullptr;
    std::unique_ptr<Voice> mainVoice;
    SmallVector<Shot> shots;
};

}  // namespace engine
