/*
 * Plays one clip on an OpenAL source, either from the mixer's shared buffer or as a stream through
 * six buffers of its own. The presence of a decoder tells the two apart. `Update` has to be called
 * regularly: it starts the source, applies gain and pan, and for a stream swaps played buffers for
 * freshly decoded ones.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

#include "engine/audio/decoder.h"
#include "engine/audio/mixer.h"

namespace engine {

namespace {

/// With six buffers queued, a stereo stream rides out a frame of half a second.
constexpr std::size_t kSamplesPerBuffer = 8192;

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(unsigned deviceSource) : source(deviceSource) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Voice::~Voice() {
    // The source goes first, since OpenAL does not delete a buffer that a source still uses. A
    // shot's buffer belongs to the mixer and is left alone.
    alDeleteSources(1, &source);
    if (decoder) alDeleteBuffers(static_cast<ALsizei>(buffers.size()), buffers.data());
}

std::unique_ptr<Voice> Voice::Create() {
    if (WorldState<Mixer>().IsSilent()) return nullptr;
    ALuint id = 0;
    alGenSources(1, &id);
    // The id stays 0 when the device has no source left to give.
    return id != 0 ? std::make_unique<Voice>(id) : nullptr;
}

std::unique_ptr<Voice> Voice::Shot(const AudioClip& clip) {
    auto voice = Create();
    if (voice) alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(WorldState<Mixer>().BufferOf(clip)));
    return voice;
}

std::unique_ptr<Voice> Voice::Stream(const AudioClip& clip, float fromSeconds) {
    auto voice = Create();
    if (voice) voice->decoder = Decoder::Open(clip);
    if (!voice || !voice->decoder) return nullptr;
    voice->decoder->Seek(fromSeconds);
    alGenBuffers(static_cast<ALsizei>(voice->buffers.size()), voice->buffers.data());
    return voice;
}

void Voice::Update(float gain, float pan, bool paused, bool loop) {
    alSourcef(source, AL_GAIN, gain);
    // A point on the half circle in front of the listener: a pan of 0.6 gives x 0.6 and z -0.8.
    // The distance is always 1, so panning does not change the loudness. Beyond -1 or 1 the root
    // would have no value.
    alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    // Read first: a stream that stops after this has been refilled by the time it is started again.
    const int state = Query(source, AL_SOURCE_STATE);
    if (decoder) Refill(loop);
    // Stopped with buffers queued means that the stream ran dry and has just been refilled. One
    // that reached its end has none queued and stays stopped, as does a finished shot.
    const bool starved = state == AL_STOPPED && decoder && Query(source, AL_BUFFERS_QUEUED) > 0;
    if (paused) {
        if (state == AL_PLAYING) alSourcePause(source);
    } else if (state == AL_INITIAL || state == AL_PAUSED || starved) {
        alSourcePlay(source);
    }
}

void Voice::Refill(bool loop) {
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
    }
    // Full, the queue holds 6 * 8192 samples: about 0.56 seconds of stereo at 44100 Hz.
    for (int queued = Query(source, AL_BUFFERS_QUEUED); queued < std::ssize(buffers); ++queued) {
        std::array<std::int16_t, kSamplesPerBuffer> samples{};
        const std::size_t count = decoder->Read(samples, loop);
        if (count == 0) return;
        // Buffers are queued and played in the same turn, so the next one is the one that was
        // unqueued longest ago: after the first six, `buffers[0]` again.
        const ALuint buffer = buffers[nextBuffer++ % buffers.size()];
        alBufferData(buffer, decoder->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(std::int16_t)), decoder->SampleRate());
        alSourceQueueBuffers(source, 1, &buffer);
    }
}

}  // namespace engine
