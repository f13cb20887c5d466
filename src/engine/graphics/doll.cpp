/*
 * Reads a figure's parts from the index and builds them as child nodes, in the order of the index.
 */
#include "engine/graphics/doll.h"

#include <nlohmann/json.hpp>

#include "engine/graphics/sprite_renderer.h"

namespace engine {

std::unique_ptr<Doll> Doll::Load(Assets& store, std::string_view key) {
    auto doll = std::make_unique<Doll>();
    for (const nlohmann::json& part : store.IndexEntry("dolls.json", key)) {
        const auto [right, down] = part.at("at").get<std::array<float, 2>>();
        // The index measures downwards in pixels, hence the changed sign and the division.
        doll->parts.push_back({part.at("name"), store.Load<Sprite>(part.at("sprite").get<std::string>()),
                               Vec2(right, -down) / kPixelsPerUnit});
    }
    return doll;
}

void Doll::Assemble(Node& parent) const {
    for (const Part& part : parts) {
        // Animation tracks find their node by this name.
        Node& node = parent.AddChild(part.name);
        node.LocalPosition() = Vec3(part.position, 0);
        node.Add<SpriteRenderer>(part.sprite);
    }
}

}  // namespace engine
