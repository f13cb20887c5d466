#pragma once

#include "engine/core/node.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
}  // namespace engine

/// Frames the cell that the record grid counts the leader on, under the figures, so that the ground at its feet
/// tells whether the band may attack: gold where it may, hatched red on cursed land where it may not.
class Foothold : public engine::Component {
public:
    void OnCreate() override;
    void LateUpdate() override;

    engine::Ref<engine::Node> look;
    engine::Ref<engine::SpriteRenderer> frame;
    /// The same sign as the display's, in a bottom corner of the cell.
    engine::Ref<engine::SpriteRenderer> badge;

private:
    const engine::Sprite* canAttFrame = nullptr;
    const engine::Sprite* notAttFrame = nullptr;
    const engine::Sprite* canAttBadge = nullptr;
    const engine::Sprite* notAttBadge = nullptr;
};

Foothold& BuildFoothold(engine::Node& node);
