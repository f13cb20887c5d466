#pragma once

#include "engine/graphics/animator.h"
#include "engine/physics/collider.h"

class EnemyTarget;
class TeammateControlPre;

/// What projectiles and blasts have in common: a pooled trigger that deals damage.
class StrikePre : public engine::Component {
public:
    /// How far below the component its trigger and its animator lie.
    static constexpr int kDepth = 4;
    static constexpr std::string_view kAnimName = "Anim";
    static constexpr std::string_view kTriggerName = "Co";

    /// Does nothing when it is pooled already.
    void UnInit();

    void OnCreate() override;

    /// Empty where the template has none.
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Collider> co;
    int attValue = 0;

protected:
    /// Whether it is still in play, and `target` is there to be hurt.
    bool CanHit(const EnemyTarget* target) const;
    bool CanHit(const TeammateControlPre* target) const;
    /// Hurts `enemy` and shows the damage over it, as dealt by a hero of level `lv`.
    void HurtAndShow(EnemyTarget& enemy, int lv, bool isVampire) const;
    void Play();

    /// Stops what it has started, before it is pooled.
    virtual void Release() {}
};

/// Whatever an enemy's trigger hook hands itself to.
class HurtsEnemies {
public:
    virtual void Att(EnemyTarget* enemy) = 0;

protected:
    ~HurtsEnemies() = default;
};

/// Ends the swing or blast that it belongs to when the clip on its node is over.
class BulletBoomAnimOver : public engine::Component {
public:
    void Over();

    void OnCreate() override;

    engine::Ref<StrikePre> strike;
};
