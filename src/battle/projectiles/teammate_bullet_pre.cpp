/*
 * Gives a hero's shot or swing its level's colour and reach, and decides what touching an enemy
 * does. The order in Init matters: LvSet reads lv, Reach reads what Aim has stored, and Launch
 * comes last because it may already pool the bullet. Afterwards Att hurts the enemy, leaves a
 * blast or, for a bullet that explodes at its target, ignores the touch.
 */
#include "battle/projectiles/teammate_bullet_pre.h"

#include <algorithm>

#include "battle/managers/battle_manager_base.h"
#include "battle/spawn/canva_manager.h"
#include "battle/spawn/instance_manager.h"
#include "data/config/teammate_config.h"
#include "data/gamedata/keys.h"
#include "data/resources/rescoures_manager.h"
#include "flow/sound/audio_manager.h"

using namespace engine;

void TeammateBulletPre::Init(const BulletConfigGZ* bulletGZ, Vec3 target, Vec3 insPos, int heroLv, int att,
                             float shootAngle, bool inVampire) {
    constexpr int kArrowHits = 3;
    lv = heroLv;
    isVampire = inVampire;
    arrowCount = bulletGZ->thisKindName == GameData::weapon_Bow ? kArrowHits : 0;
    LvSet();
    Aim(bulletGZ, target, insPos, att, shootAngle);
    // Set on each Init, since a pooled bullet may still carry the scale of its last use. A reach
    // of 1.8 gives 1.8 / 1.5 = 1.2.
    GetNode().LocalScale() = Vec3(thisGz->isLongBullet ? 1 : Reach() / kDrawnReach);
    Launch(thisGz->isBoomGetTarget);
}

void TeammateBulletPre::LvSet() {
    body->color = CanvaManager::Instance->lvColorDic.at(lv);
}

float TeammateBulletPre::Reach() const {
    const float range = RescouresManager::GetConfig<TeammateConfig>()->dic.at(thisGz->thisKindName).at(lv).attDistance;
    // A hero looks from its feet and strikes from its chest, so what it has found may lie a little farther off.
    constexpr float kLeastTargetRadius = 0.2f;
    // With a range of 1.5 and a target 2 away, the reach is the larger of 1.5 and 1.8.
    return std::max(range, glm::length(faction) - kLeastTargetRadius);
}

void TeammateBulletPre::Att(EnemyTarget* enemy) {
    if (!CanHit(enemy) || thisGz->isBoomGetTarget) return;
    const bool isLongBullet = thisGz->isLongBullet;
    if (isLongBullet && thisGz->isBoomTouch) {
        InsBoom();
        return;
    }
    HurtAndShow(*enemy, lv, isVampire);
    // A bow's arrow counts down from 3 and ends on its third hit; other long bullets start at 0,
    // drop to -1 and end on their first. A swing is not counted.
    if (isLongBullet && --arrowCount <= 0) UnInit();
}

void TeammateBulletPre::SpawnBoom() {
    InstanceManager::InsBoomPreTeammate(thisGz->boomPreResName, BattleManagerBase::Live()->bulletArea, isVampire,
                                        GetNode().Position(), lv, attValue);
    AudioManager::Instance->PlayerBoomSoundArrayOnShot();
}
