/*
 * Loads a tile as named looks, each a list of passes in the order of the index.
 */
#include "engine/graphics/tile.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

Tile::Pass ReadPass(Assets& store, const nlohmann::json& entry) {
    constexpr int kCornerMasks = 16;
    Tile::Pass pass;
    pass.corners = entry.at("corners");
    pass.repeat = {entry.at("repeat").at(0).get<int>(), entry.at("repeat").at(1).get<int>()};
    pass.variants = entry.at("variants");
    for (const std::string key : entry.at("sprites")) {
        // An empty key still takes its place, because sprites are found by their position in the
        // list.
        pass.sprites.push_back(key.empty() ? nullptr : store.Load<Sprite>(key));
    }
    // With corners, a repeat of 2 by 1 and 3 variants, 16 * 2 * 1 * 3 = 96 sprites are needed. An
    // empty list is refused separately, as it would match a product of zero.
    const int needed = (pass.corners ? kCornerMasks : 1) * pass.repeat.x * pass.repeat.y * pass.variants;
    if (pass.sprites.empty() || std::ssize(pass.sprites) != needed) {
        throw std::runtime_error("tiles.json: a pass has the wrong number of sprites");
    }
    return pass;
}

}  // namespace

std::unique_ptr<Tile> Tile::Load(Assets& store, std::string_view key) {
    auto tile = std::make_unique<Tile>();
    for (const auto& [name, passes] : store.IndexEntry("tiles.json", key).items()) {
        std::vector<Pass>& look = tile->looks[name];
        for (const nlohmann::json& pass : passes) look.push_back(ReadPass(store, pass));
    }
    return tile;
}

}  // namespace engine
