#pragma once

#include "battle/figure.h"
#include "data/records/enemy_gz.h"
#include "engine/physics/collider.h"

/// Whatever heroes can shoot at: it has health, flashes when it is hit, and fades as it weakens.
class EnemyTarget : public engine::Component {
public:
    /// Does nothing to one that is dead or pooled, or once the battle is over.
    void Hurt(int value);
    /// Takes it off the field without a death. Does nothing when it is pooled already.
    void UnInit();

    EnemyGZ thisGz;
    bool isDead = false;
    int hp = 0;
    int hpMax = 0;
    /// What a hero loses by touching it.
    int touchAtt = 0;
    /// Seconds left of the red flash.
    float redColorTime = 0;
    engine::Ref<engine::Collider> bodyCol;
    /// Where its shots start and its hit effect shows.
    engine::Ref<engine::Node> attPoint;
    /// A unit's belong to its model, so that spawning one copies nothing.
    Figure::SpriteView bodySpr;
    engine::Ref<engine::Node> hurtEffGo;

protected:
    /// Gives it full health at `insPos`.
    void DataSet(const EnemyGZ& gz, engine::Vec3 insPos);
    /// Hooks `bodyCol` and starts the per-frame routine.
    void Begin();
    /// On the field, and not yet dying.
    bool IsStanding() const { return !isDead && GetNode().IsActive(); }
    float HpShare() const { return static_cast<float>(hp) / static_cast<float>(hpMax); }

    /// One frame of its life.
    virtual void Step(float /*seconds*/) {}
    /// It has survived a hit.
    virtual void OnHurt() {}
    /// What its death by damage brings about, before it is pooled.
    virtual void Dead() = 0;
    /// Gives back what it has borrowed, before it is pooled.
    virtual void Release() {}

private:
    engine::Routine AllTimeIE();
    void TriggerEnter(engine::Collider& other);
    void BodyColor(engine::Color color) { Figure::Tint(bodySpr, color); }
    /// Shows how healthy it is, by its opacity.
    void FadeBody();
    void HurtEffect();
    void HurtEffBack();

    engine::RoutineHandle ie;
};
