/*
 * Runs a hero's attack cycle: a cooldown that fills a bar, a search for the closest target in
 * range, then a volley at it. The hero's frame routine owns the timer and steps the cycle once per
 * frame. A volley is what spends the cooldown, so a hero without a target stays ready and searches
 * again on the next frame.
 */
#include <algorithm>
#include <limits>

#include "battle/heroes/teammate_control_pre.h"
#include "battle/heroes/teammate_model_pre.h"
#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/projectiles/bullet_pre.h"
#include "battle/spawn/instance_manager.h"
#include "data/config/bullet_config.h"
#include "data/gamedata/game_data.h"
#include "engine/graphics/animator.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "flow/sound/audio_manager.h"

using engine::Vec2;

namespace {

constexpr int kAttUpFactor = 2;

void PlayAttackSound(std::string_view kind) {
    using namespace GameData;
    if (kind == weapon_Knife || kind == weapon_Axe || kind == weapon_Spear || kind == weapon_Sword) {
        AudioManager::Instance->NearAttSoundArrayOnShot();
    } else if (kind == weapon_Bow || kind == weapon_Blot || kind == weapon_Fan || kind == weapon_Wand) {
        AudioManager::Instance->LongAttSoundArrayOnShot();
    }
}

}  // namespace

void TeammateControlPre::AdvanceAttack(float& timer, bool mayFire) {
    if (!isAttCdReady) {
        // The cap keeps the bar from overfilling: with attCd 0.5, a timer of 0.49 and a frame of
        // 0.02 give 0.5, a fill of exactly 1. The hero fires on a later call, since this branch
        // returns.
        timer = std::min(timer + engine::Time().delta, attCd);
        isAttCdReady = timer >= attCd;
        attProBar->fillAmount = timer / attCd;
        return;
    }
    if (!mayFire) return;
    RayCheck();
    if (!nearestEnemyCo) return;
    Fire(*nearestEnemyCo);
    timer = 0;
    isAttCdReady = false;
}

void TeammateControlPre::RayCheck() {
    const Vec2 here(GetNode().Position());
    engine::Triggers().OverlapCircle(here, attDis, physicsLayer::targets, allNearEnemyCos);
    nearestEnemyCo = nullptr;
    float closestDistanceEnemy = std::numeric_limits<float>::infinity();
    for (engine::Collider* collider : allNearEnemyCos) {
        const float distance = glm::distance(here, Vec2(collider->GetNode().Position()));
        // On equal distances the collider found first is kept.
        if (distance >= closestDistanceEnemy) continue;
        closestDistanceEnemy = distance;
        nearestEnemyCo = collider;
    }
}

void TeammateControlPre::Fire(engine::Collider& targetCo) {
    const BattleManagerBase& battle = *BattleManagerBase::Live();
    // `att` itself is left alone, so the boost ends by itself once `isAttUpIng` clears: an `att`
    // of 10 gives 20 until then.
    attValue = battle.isAttUpIng ? att * kAttUpFactor : att;
    for (const float angle : BulletPre::VolleyAngles(*bulletGz)) {
        InstanceManager::InsBulletPreTeammate(*bulletGz, battle.bulletArea, isVampireScene,
                                              targetCo.GetNode().Position(), modelPre->firePoint->Position(), lv,
                                              attValue, angle);
    }
    PlayAttackSound(Kind());
    GameData::AnimSet(modelPre->anim, animName, GameData::Anim_Skill);
    // The call holds a bare `this`; UnInit cancels pending calls before it pools the hero.
    CallLater(GameData::skillAnimBackMoveAnimTime, [this] { AnimBack(); });
}

void TeammateControlPre::AnimBack() {
    if (GetNode().IsActive()) GameData::AnimSet(modelPre->anim, animName, GameData::Anim_Move);
}
