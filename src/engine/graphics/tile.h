#pragma once

#include "engine/graphics/sprite.h"

namespace engine {

/// What a cell of a tile layer is painted with.
struct Tile : Asset {
    /// One round of sprites: on the painted cells, or on the grid corners, chosen by the four cells around each.
    struct Pass {
        bool corners = false;
        Vec2i repeat{1};
        int variants = 1;
        /// By mask, row, column and variant; null draws nothing.
        std::vector<const Sprite*> sprites;
    };

    /// Stands in for a look that a tile does not have.
    static constexpr std::string_view kDefaultLook = "default";

    static std::unique_ptr<Tile> Load(Assets& store, std::string_view key);

    StringMap<std::vector<Pass>> looks;
};

}  // namespace engine
