/*
 * Owns the OpenAL device and context, and the buffers of clips that are decoded whole. The
 * constructor settles on one of three states: no output, a real card, or a loopback device;
 * without output `native` stays null, and that is what the other methods test. A card plays by
 * itself, while a loopback device moves on only when `EndFrame` renders the frame's share of
 * samples. Buffers are made on first use and live as long as the device.
 */
#include "engine/audio/mixer.h"

#include <array>
#include <unordered_map>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/decoder.h"
#include "engine/core/console.h"

namespace engine {

struct Mixer::Native {
    // The order matters: buffers are deleted while their context is still current, the context is
    // detached before it is destroyed, and the device closes last. It also serves a half-finished
    // setup, where the context or both pointers are null.
    ~Native() {
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    std::unordered_map<const AudioClip*, ALuint> buffers;
    std::vector<float> lastFrame;
    // The fraction of a sample frame that earlier calls of `EndFrame` could not render.
    double owedSamples = 0;
};

namespace {

/// The sound libraries print pages of their own when there is no card; the player gets one line from us instead.
ALCdevice* OpenCardQuietly() {
    // Keeps the real standard error under another number. The swap is made on the descriptor, so
    // it also covers what libraries write without going through this program's streams; until it
    // is undone, it holds for the whole process.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

Mixer::Mixer() {
    const AudioOutput output = World::Current().Settings().audio;
    if (output == AudioOutput::Silent) return;
    // Pairs of attribute and value, ended by 0. `EndFrame` relies on this format: it sizes its
    // buffer for two floats per sample frame.
    static constexpr std::array<ALCint, 7> loopbackFormat{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kSampleRate, 0};
    native = std::make_unique<Native>();
    native->loopback = output == AudioOutput::Loopback;
    native->device = native->loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenCardQuietly();
    if (native->device) {
        native->context = alcCreateContext(native->device, native->loopback ? loopbackFormat.data() : nullptr);
    }
    if (native->context && alcMakeContextCurrent(native->context)) return;
    console::Warning("No sound device was found; the game runs without sound.");
    // Ends a half-made device, and makes `IsSilent` true from here on.
    native.reset();
}

Mixer::~Mixer() = default;

std::span<const float> Mixer::LastFrame() const {
    return native ? native->lastFrame : std::span<const float>();
}

void Mixer::EndFrame(float seconds) {
    if (!native || !native->loopback) return;
    native->owedSamples += static_cast<double>(seconds) * kSampleRate;
    const auto count = static_cast<int>(native->owedSamples);
    // Carrying the rest over keeps the sound in step with game time. At 1/128 of a second a frame
    // is owed 344.53125 samples: the first renders 344, and the second, owed 345.0625, renders
    // 345.
    native->owedSamples -= count;
    native->lastFrame.resize(static_cast<std::size_t>(count) * 2);
    if (count > 0) alcRenderSamplesSOFT(native->device, native->lastFrame.data(), count);
}

void Mixer::SetSuspended(bool suspended) {
    // A loopback device needs no pause, since it stands still whenever `EndFrame` is not called.
    if (native && !native->loopback) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(native->device);
}

unsigned Mixer::BufferOf(const AudioClip& clip) {
    // The entry goes in as 0 before decoding, so a clip that fails is not tried again. The key is
    // the clip's address, so the clip has to stay where it is. `native` must exist: `Voice` asks
    // `IsSilent` first.
    const auto [entry, isNew] = native->buffers.try_emplace(&clip, 0);
    if (const auto decoder = isNew ? Decoder::Open(clip) : nullptr) {
        std::vector<std::int16_t> samples(decoder->SampleCount());
        const std::size_t count = decoder->Read(samples, false);
        alGenBuffers(1, &entry->second);
        // Passes the count that was really read, which may be less than the total asked for.
        alBufferData(entry->second, decoder->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(count * sizeof(std::int16_t)), decoder->SampleRate());
    }
    return entry->second;
}

void SetAudioSuspended(bool suspended) {
    WorldState<Mixer>().SetSuspended(suspended);
}

}  // namespace engine
