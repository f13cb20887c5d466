#pragma once

#include <string>
#include <vector>

#include "battle/figure.h"
#include "engine/core/node.h"

namespace engine {
class Animator;
class BoxCollider;
class Collider;
class SpriteRenderer;
struct Color;
struct Material;
}  // namespace engine

/// The figure of a hero, in battle and in the menus. Its feet are on its node's origin, and it faces left.
class TeammateModelPre : public engine::Component {
public:
    /// How many times as large `Enlarge` makes it.
    static constexpr float kLargeScale = 2;

    /// `artId` is what its dolls are filed under, such as "sword_1".
    explicit TeammateModelPre(std::string_view artId) : dollId(artId) {}

    void OnCreate() override;
    /// Gives it its plain look, at battle size.
    void Init();
    void UnInit();

    /// The normal, locked and highlighted looks.
    void SetWhite();
    void SetBlack();
    void SetYellow();
    void Tint(engine::Color color);
    /// Shows it `kLargeScale` times as large, in pictures that are sharp at that size.
    void Enlarge();
    /// Stands it on a golden ring, in front of all other figures.
    void MarkAsLeader();
    /// Draws it smaller, so that every face of a close line shows. Its triggers keep their size.
    void MarkAsFollower();
    /// Draws the figure this far from its node, in world units, sorted where it is drawn. Its triggers and fire point
    /// stay on the node.
    void DrawAside(engine::Vec2 offset);
    /// Walks or stands; a skill plays on over either.
    void ShowWalking(bool isWalking);
    /// Shows that it cannot be hurt for `TeammateControlPre::kProtectSeconds`.
    void Shimmer();
    void Flinch();

    engine::Ref<engine::Animator> anim;
    Figure::Sprites bodySprArray;
    engine::Ref<engine::Node> firePoint;
    engine::Ref<engine::Node> bubbleArea;
    /// An x scale of -1 turns the figure to the right.
    engine::Ref<engine::Node> faction;
    engine::Ref<engine::BoxCollider> bodyCol;
    engine::Ref<engine::Collider> footCol;

private:
    void SetMaterial(const engine::Material* material);
    void Wear(std::string_view dollPrefix);

    /// Moves the figure as a whole.
    engine::Ref<engine::Animator> reactions;
    std::string dollId;
    bool isPlain = true;
};

/// The model of the hero with the weapon kind `GameData::weaponKinds[kindIndex]`, whose art is filed under `artId`.
void BuildTeammateModel(engine::Node& node, std::size_t kindIndex, std::string_view artId);
