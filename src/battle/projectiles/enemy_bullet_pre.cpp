/*
 * Carries an enemy's damage to heroes. A long bullet is spent by its first hit, either hurting the
 * hero itself or leaving a blast to deal the damage instead. A swing goes on hurting heroes until
 * its clip ends.
 */
#include "battle/projectiles/enemy_bullet_pre.h"

#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/spawn/instance_manager.h"

using namespace engine;

void EnemyBulletPre::Init(const BulletConfigGZ* bulletGZ, Vec3 target, Vec3 insPos, int att, float shootAngle) {
    Aim(bulletGZ, target, insPos, att, shootAngle);
    Launch(false);
}

void EnemyBulletPre::Att(TeammateControlPre* hero) {
    if (!CanHit(hero)) return;
    // Copied before Hurt, since thisGz is null once the bullet is pooled.
    const bool isLongBullet = thisGz->isLongBullet;
    if (isLongBullet && thisGz->isBoomTouch) {
        InsBoom();
        return;
    }
    hero->Hurt(attValue);
    if (isLongBullet) UnInit();
}

void EnemyBulletPre::SpawnBoom() {
    InstanceManager::InsBoomPreEnemy(thisGz->boomPreResName, BattleManagerBase::Live()->bulletArea,
                                     GetNode().Position(), attValue);
}
