/*
 * Signs colliders on and off with the physics world as they are enabled and disabled, and builds
 * their world shapes from a node's matrix.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/graphics/tile_layer.h"
#include "engine/physics/physics.h"

namespace engine {

void Collider::OnEnable() {
    Triggers().Enlist(*this);
}

void Collider::OnDisable() {
    Triggers().Dismiss(*this);
}

Shape BoxCollider::ShapeIn(const Affine& space) const {
    const Vec2 scale(glm::length(space.xAxis), glm::length(space.yAxis));
    // A box scaled to nothing has no direction to normalise, so it takes the x axis.
    return Shape::Box(space * offset, size * scale * 0.5f, scale.x > 0 ? space.xAxis / scale.x : Vec2(1, 0));
}

Shape CircleCollider::ShapeIn(const Affine& space) const {
    // The larger scale counts, since the shape must stay round.
    return Shape::Circle(space * offset, radius * std::max(glm::length(space.xAxis), glm::length(space.yAxis)));
}

void TileCollider::OnCreate() {
    tiles = GetNode().Get<TileLayer>();
}

Shape TileCollider::ShapeIn(const Affine& space) const {
    return {.centre = space.origin + offset, .kind = Shape::Kind::Tiles, .tiles = tiles};
}

}  // namespace engine
