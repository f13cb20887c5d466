#pragma once

#include "engine/store/assets.h"

namespace engine {

/// A baked sound or track.
struct AudioClip : Asset {
    static std::unique_ptr<AudioClip> Load(Assets& store, std::string_view key);

    /// A track's title.
    std::string name;
    /// Seconds.
    float length = 0;
    /// Below the asset folder; a clip without a file is silent.
    std::string file;
};

}  // namespace engine
