/*
 * Turns the contacts of the hero's two triggers into effects: the foot reacts to hell ground, the
 * body collects props and takes hits. The handlers are attached when the hero gets its model and
 * detached when it is released.
 */
#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/heroes/teammate_model_pre.h"
#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/pickups/prop_pre.h"
#include "battle/projectiles/boom_pre.h"
#include "battle/projectiles/enemy_bullet_pre.h"
#include "battle/projectiles/enemy_trap_pre.h"

using engine::Collider;

namespace {

/// The `T` that owns a collider with this tag, `levels` above it; null for any other collider.
template <class T>
T* Owner(const Collider& collider, std::string_view tag, int levels) {
    return collider.HasTag(tag) ? collider.GetNode().GetAbove<T>(levels) : nullptr;
}

}  // namespace

void TeammateControlPre::FootTriEnter(Collider& other) {
    if (!BattleManagerBase::Live()->isOver && other.HasTag(tags::hellGround)) EnterHell();
}

void TeammateControlPre::FootTriExit(Collider& other) {
    // There is no check for the end of the battle here, unlike on entering, so the red tint and
    // the burning state are still cleared afterwards.
    if (!other.HasTag(tags::hellGround)) return;
    modelPre->Tint(engine::colors::white);
    isInHell = false;
}

void TeammateControlPre::BodyTriEnter(Collider& other) {
    if (BattleManagerBase::Live()->isOver) return;
    if (other.HasTag(tags::fallProp) || other.HasTag(tags::flyProp)) {
        if (auto* prop = other.GetNode().GetAbove<PropPre>(2)) prop->TriggerEvent();
        return;
    }
    // This stands below the props, so a hero who has just arrived can already collect them.
    if (isHurtProtect) return;

    if (auto* enemy = Owner<EnemyUnit>(other, tags::enemy, 4)) {
        if (enemy->isDead) return;
        // The hit may pool this hero, so the next line touches nothing but the enemy.
        Hurt(enemy->touchAtt);
        enemy->PushDead();
    } else if (const auto* dummy = Owner<EnemyDummyPre>(other, tags::enemyDummy, 3)) {
        if (!dummy->isDead) Hurt(dummy->touchAtt);
    } else if (auto* bullet = Owner<EnemyBulletPre>(other, tags::enemyBullet, 4)) {
        bullet->Att(this);
    } else if (auto* boom = Owner<EnemyBoomPre>(other, tags::enemyBoom, 4)) {
        boom->Att(this);
    } else if (auto* trap = Owner<EnemyTrapPre>(other, tags::enemyTrap, 1)) {
        trap->Att(this);
    }
}
