/*
 * Builds a sprite from its entry in the sprite index, turning edges with y downwards into
 * rectangles with y up.
 */
#include "engine/graphics/sprite.h"

#include <nlohmann/json.hpp>

#include "engine/graphics/atlas.h"

namespace engine {
namespace {

/// The baker counts y downwards.
Rect FromEdges(const nlohmann::json& edges) {
    const auto [left, top, right, bottom] = edges.get<std::array<float, 4>>();
    // Negating y swaps top and bottom: the edges -8, -16, 8, 0 become (-8, 0) to (8, 16).
    return {{left, -bottom}, {right, -top}};
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Load(Assets& store, std::string_view key) {
    const nlohmann::json& entry = store.IndexEntry(kSpriteIndex, key, "sprites");
    auto sprite = std::make_unique<Sprite>();
    sprite->page = entry.at("page");
    sprite->box = FromEdges(entry.at("box"));
    sprite->quad = FromEdges(entry.at("quad"));
    const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
    sprite->texels = {{x, y}, {x + width, y + height}};
    // Without a border all insets are zero. They are distances, so none is negated.
    const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
    sprite->border = {{left, bottom}, {right, top}};
    return sprite;
}

}  // namespace engine
