/*
 * Builds a clip from its entry in the sound index; an entry lacking its name, seconds or file
 * throws instead of giving a partial clip.
 */
#include "engine/audio/audio_clip.h"

#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Load(Assets& store, std::string_view key) {
    const nlohmann::json& entry = store.IndexEntry("sounds.json", key);
    auto clip = std::make_unique<AudioClip>();
    entry.at("name").get_to(clip->name);
    entry.at("seconds").get_to(clip->length);
    entry.at("file").get_to(clip->file);
    return clip;
}

}  // namespace engine
