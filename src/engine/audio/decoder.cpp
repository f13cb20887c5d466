/*
 * Turns a clip's Ogg Vorbis file into interleaved 16-bit samples. A decoder comes into being
 * through opening, which also notes the channel count and rate that the later calls compute with.
 * From then on it holds one open stream with one read position: seeking moves it, reading advances
 * it.
 */
#include "engine/audio/decoder.h"

#include <bit>
#include <unordered_set>

#include <fmt/core.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/console.h"

namespace engine {

namespace {
struct BrokenClips : std::unordered_set<const AudioClip*> {};
}  // namespace

std::unique_ptr<Decoder> Decoder::Open(const AudioClip& clip) {
    auto& broken = WorldState<BrokenClips>();
    if (clip.file.empty() || broken.contains(&clip)) return nullptr;
    const std::string path = Assets::PathOf(clip.file);
    auto decoder = std::make_unique<Decoder>();
    // Comes zeroed from `make_unique`, so the destructor's `ov_clear` finds nothing to release
    // when the file cannot be opened.
    decoder->file = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), decoder->file.get()) != 0) {
        console::Error(fmt::format("Cannot play the sound \"{}\": {} is missing or broken", clip.key, path));
        broken.insert(&clip);
        return nullptr;
    }
    const vorbis_info& info = *ov_info(decoder->file.get(), -1);
    decoder->channels = info.channels;
    decoder->sampleRate = static_cast<int>(info.rate);
    return decoder;
}

Decoder::~Decoder() {
    ov_clear(file.get());
}

std::size_t Decoder::SampleCount() const {
    // Vorbisfile counts frames, one sample per channel: 1000 stereo frames give 2000 samples.
    return static_cast<std::size_t>(ov_pcm_total(file.get(), -1) * channels);
}

void Decoder::Seek(float seconds) {
    const auto frame = static_cast<ogg_int64_t>(static_cast<double>(seconds) * sampleRate);
    // Vorbisfile refuses a position past the end and stays where it was; the clamp goes to the end
    // instead.
    ov_pcm_seek(file.get(), std::min(frame, ov_pcm_total(file.get(), -1)));
}

std::size_t Decoder::Read(std::span<std::int16_t> samples, bool loop) {
    constexpr int bigEndian = std::endian::native == std::endian::big;
    std::size_t count = 0;
    bool rewound = false;
    // One `ov_read` gives at most a packet's worth, so filling the span takes several.
    while (count < samples.size()) {
        const auto rest = samples.subspan(count);
        const long bytes = ov_read(file.get(), reinterpret_cast<char*>(rest.data()),
                                   static_cast<int>(rest.size_bytes()), bigEndian, sizeof(std::int16_t), 1, nullptr);
        if (bytes > 0) {
            count += static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
            // Any data clears the mark. Two rewinds with nothing read between them mean that there
            // is nothing to loop, and without the mark this would never end.
            rewound = false;
        } else if (!loop || std::exchange(rewound, true)) {
            break;
        } else {
            Seek(0);
        }
    }
    return count;
}

}  // namespace engine
