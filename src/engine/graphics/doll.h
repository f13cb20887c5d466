#pragma once

#include "engine/graphics/sprite.h"

namespace engine {

/// A figure cut into parts that animation can move.
struct Doll : Asset {
    struct Part {
        std::string name;
        const Sprite* sprite = nullptr;
        /// Its joint, in units from the feet.
        Vec2 position{0};
    };

    static std::unique_ptr<Doll> Load(Assets& store, std::string_view key);
    /// Gives `parent` a child with a sprite renderer for each part, back to front.
    void Assemble(Node& parent) const;

    std::vector<Part> parts;
};

}  // namespace engine
