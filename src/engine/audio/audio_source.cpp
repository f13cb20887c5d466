/*
 * Keeps state and position by the game's clock and makes the voices follow, so what is playing
 * never has to be asked of the device. Play, Seek and Stop make or drop the main voice; LateUpdate
 * moves time on, loops or ends the clip, and steers every voice.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/spectrum.h"
#include "engine/audio/voice.h"
#include "engine/graphics/camera.h"
#include "engine/time/clock.h"

namespace engine {

namespace {
/// A spatial source this far from the camera's centre is half as loud, and wholly to one side.
constexpr float kEarshot = 10;
/// The device starts a shot a little after the game does; its voice is kept this much longer so that no tail is cut.
constexpr float kDeviceLatency = 0.1f;
}  // namespace

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
    if (state != State::Stopped) position = 0;
    paused = false;
    // Must be set before Seek, which stops a source whose playing clip differs from the chosen one
    // and otherwise streams this clip.
    playing = clip;
    state = clip ? State::Playing : State::Stopped;
    Seek(position);
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale) {
    if (!shot) return;
    shots.push_back({shot, volumeScale, 0, Voice::Shot(*shot)});
    Steer(shots.back().voice.get(), volumeScale);
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0;
    mainVoice.reset();
    shots.clear();
}

void AudioSource::Pause() {
    paused = true;
}

void AudioSource::UnPause() {
    paused = false;
}

void AudioSource::Seek(float seconds) {
    position = std::clamp(seconds, 0.f, clip ? clip->length : 0);
    // An ended source becomes a stopped one, so the next Play starts from the place sought and not
    // from 0.
    if (state == State::Ended || playing != clip) state = State::Stopped;
    mainVoice = state == State::Playing ? Voice::Stream(*playing, position) : nullptr;
}

void AudioSource::GetSpectrum(std::span<float, kSpectrumSize> values) {
    if (!IsPlaying() || mute) {
        std::ranges::fill(values, 0.f);
        return;
    }
    MeasureSpectrum(*playing, position, values);
    for (float& value : values) value *= volume;
}

std::vector<const AudioClip*> AudioSource::OneShots() const {
    std::vector<const AudioClip*> clips;
    for (const Shot& shot : shots) {
        // A shot past its end is kept a little longer for its tail, but no longer counts as
        // sounding.
        if (shot.position < shot.clip->length) clips.push_back(shot.clip);
    }
    return clips;
}

void AudioSource::LateUpdate() {
    // A pause holds the one-shots too, as they advance by the same step.
    const float seconds = paused ? 0 : Time().unscaledDelta;
    // A new clip takes the old one off the source.
    if (state != State::Stopped && playing != clip) Seek(0);
    if (state == State::Playing) position += seconds;
    if (state == State::Playing && position >= playing->length) {
        // A clip of zero length cannot loop, since fmod by 0 gives no usable position.
        const bool again = loop && playing->length > 0;
        // Looping keeps the overshoot: 2.05 s into a 2 s clip becomes 0.05 s.
        position = again ? std::fmod(position, playing->length) : playing->length;
        if (!again) state = State::Ended;
    }
    Steer(mainVoice.get(), 1);

    for (Shot& shot : shots) {
        shot.position += seconds;
        Steer(shot.voice.get(), shot.volumeScale);
    }
    std::erase_if(shots, [](const Shot& shot) { return shot.position >= shot.clip->length + kDeviceLatency; });
}

void AudioSource::Steer(Voice* voice, float volumeScale) const {
    if (!voice) return;
    Vec2 offset(0);
    // Without a main camera the offset stays 0, and the sound is centred at full volume.
    if (const Camera* camera = spatialBlend > 0 ? Camera::Main() : nullptr) {
        offset = Vec2(GetNode().Position() - camera->GetNode().Position()) / kEarshot * spatialBlend;
    }
    // With full blend, 10 units away gives an offset of 1 and half the gain; 30 units gives a
    // quarter, while the pan stays held at 1.
    const float gain = mute ? 0 : volume * volumeScale / (1 + glm::length(offset));
    voice->Update(gain, std::clamp(offset.x, -1.f, 1.f), paused, loop && state == State::Playing);
}

}  // namespace engine
