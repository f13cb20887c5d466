#pragma once

#include <string>

#include "battle/enemies/enemy_model_pre.h"
#include "battle/enemies/enemy_target.h"
#include "engine/ui/image.h"

/// A target that walks: it wears a pooled model, can be frozen, and dies of touching a hero.
class EnemyUnit : public EnemyTarget {
public:
    /// How far below the component its model's trigger lies.
    static constexpr int kDepth = 4;

    /// The death on contact with a hero, which brings no award and no drop.
    virtual void PushDead() = 0;
    void Freeze();
    void FreezeOver();

    void OnCreate() override;

    float moveSpeed = 0;
    bool isFreeze = false;
    engine::Ref<EnemyModelPre> model;
    engine::Ref<engine::Node> factionTran;
    engine::Ref<engine::Animator> anim;
    std::string animName;
    engine::Ref<engine::Node> freezeGo;
    engine::Ref<engine::SortingGroup> sg;

protected:
    void InsModel();
    bool IsMessenger() const;
    /// Turns the model towards `targetX` as seen from `x`, the point that the caller counts its way from; a
    /// `targetX` of 0 leaves it as it is.
    void FactionSet(float x, float targetX);
    /// The sound, the puff and the award of a death by damage.
    void AnnounceKill();
    void Vanish();
    void Release() override;

private:
    /// Remembered, so that a frame in which it does not turn leaves the model untouched.
    bool facesRight = false;
};

/// Gives `parent` a health bar of this size in cells, and returns its fill. The bar's own node is the fill's parent.
engine::Image& BuildHealthBar(engine::Node& parent, engine::Vec2 cells, float y);
