#pragma once

#include "engine/core/node.h"
#include "engine/physics/shape.h"

namespace engine {

class TileLayer;

/// A trigger area that follows its node, and takes its tag and layer from it. Drawn poses do not move it.
class Collider : public Component {
public:
    bool HasTag(std::string_view tag) const { return GetNode().tag == tag; }
    /// Where it lies in the world now.
    Shape WorldShape() const { return ShapeIn(GetNode().WorldMatrix()); }
    /// Where it would lie if its node's matrix were `space`.
    virtual Shape ShapeIn(const Affine& space) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Vec2 offset{0};

private:
    friend class Physics;
    /// Names this life of its being switched on, so a collider re-taken from a pool is a stranger to its old
    /// contacts. None while it is switched off.
    Handle<Collider> life;
    /// When it was switched on, counted over the world: contacts are delivered in this order.
    std::uint64_t order = 0;
};

/// A rectangle that turns and scales with its node.
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 boxSize = Vec2(1), Vec2 centre = Vec2(0)) : size(boxSize) { offset = centre; }
    Shape ShapeIn(const Affine& space) const override;

    Vec2 size;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float circleRadius = 0.5f, Vec2 centre = Vec2(0)) : radius(circleRadius) {
        offset = centre;
    }
    Shape ShapeIn(const Affine& space) const override;

    float radius;
};

/// All painted cells of the tile layer on its node, as one collider: one enter and one exit.
class TileCollider : public Collider {
public:
    Shape ShapeIn(const Affine& space) const override;
    void OnCreate() override;

private:
    Ref<TileLayer> tiles;
};

}  // namespace engine
