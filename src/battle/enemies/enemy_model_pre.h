#pragma once

#include <span>
#include <string_view>

#include "battle/figure.h"
#include "engine/physics/collider.h"

/// The pooled body of one kind of enemy, worn by a unit of either battle.
class EnemyModelPre : public engine::Component {
public:
    void Init();
    void UnInit();

    void OnCreate() override;

    engine::Ref<engine::Animator> anim;
    /// Mirrors the model.
    engine::Ref<engine::Node> factionTran;
    engine::Ref<engine::Node> attPoint;
    engine::Ref<engine::Collider> bodyCol;
    /// The arrow that points at the next cell.
    engine::Ref<engine::Node> factionSign;
    engine::Ref<engine::SpriteRenderer> factionSignSpr;
    Figure::Sprites bodySpr;
    /// Its height, where a footman's is 1.
    float stature = 1;
};

/// What tells one kind's model from another.
struct EnemyLook {
    std::string_view enemyName;
    std::string_view dollKey;
    Figure::Strike strike;
    /// Of the body's trigger, which stands on the ground.
    engine::Vec2 bodySize;
};

/// One for each kind that walks.
std::span<const EnemyLook> EnemyLooks();
void BuildEnemyModel(engine::Node& root, const EnemyLook& look);
