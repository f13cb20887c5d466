#pragma once

#include "engine/core/color.h"
#include "engine/store/assets.h"

namespace engine {

/// A picture on an atlas page. Its measures are art pixels from its pivot, with y up.
struct Sprite : Asset {
    static std::unique_ptr<Sprite> Load(Assets& store, std::string_view key);

    Vec2 Size() const { return box.Size(); }

    /// The whole picture, and the part of it that is not transparent.
    Rect box;
    Rect quad;
    /// Nine-slice insets: left and bottom in `min`, right and top in `max`.
    Rect border;
    int page = 0;
    /// Where `quad` lies on the page, in texels from its top left corner.
    Rect texels;
};

/// How a picture is laid over what is behind it.
struct Material : Asset {
    Color tint;
    /// Adds light instead of covering.
    bool additive = false;
};

/// Short for loading a sprite from the store.
inline const Sprite* LoadSprite(std::string_view key) {
    return Store().Load<Sprite>(key);
}

}  // namespace engine
