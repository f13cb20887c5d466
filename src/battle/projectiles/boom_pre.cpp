/*
 * Sets a blast down at a point with its damage and starts its clip, whose end also ends the blast.
 * Until then Att can hurt one target after another, since no hit spends the blast, and CanHit
 * turns targets down once it is pooled.
 */
#include "battle/projectiles/boom_pre.h"

#include "battle/effects/effect_states.h"
#include "battle/enemies/enemy_target.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_manager_base.h"

using namespace engine;

void BoomPre::Explode(Vec3 insPos, int att) {
    GetNode().SetPosition(insPos);
    attValue = att;
    Play();
}

void BoomPre::Release() {
    // UnInit calls this before pooling, so the animator has left its play state by then.
    if (anim) anim->Play(EffectState::stop);
}

void TeammateBoomPre::Init(Vec3 insPos, int heroLv, int att, bool inVampire) {
    lv = heroLv;
    isVampire = inVampire;
    Explode(insPos, att);
}

void TeammateBoomPre::Att(EnemyTarget* enemy) {
    if (CanHit(enemy)) HurtAndShow(*enemy, lv, isVampire);
}

void EnemyBoomPre::Att(TeammateControlPre* hero) {
    if (CanHit(hero)) hero->Hurt(attValue);
}

void PropBoomPre::Init(Vec3 insPos) {
    Explode(insPos, BattleManagerBase::Live()->bombValue);
}

void PropBoomPre::Att(EnemyTarget* enemy) {
    if (CanHit(enemy)) enemy->Hurt(attValue);
}
