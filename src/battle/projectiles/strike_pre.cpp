/*
 * Holds what swings, shots and blasts share: finding their parts in the template, deciding whether
 * a hit counts, dealing it and going back to the pool. The end of a clip reaches UnInit through
 * BulletBoomAnimOver, so an animated strike ends by itself. An inactive node counts as pooled,
 * which makes late hits and a second UnInit do nothing.
 */
#include "battle/projectiles/strike_pre.h"

#include "battle/effects/effect_states.h"
#include "battle/enemies/enemy_target.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/spawn/canva_manager.h"
#include "framework/dispatch/velk_frame_extension.h"

using namespace engine;

void StrikePre::OnCreate() {
    // These are Faction, Offset and Body, as BuildStrike nests them.
    const Node& body = GetNode().Child(0).Child(0).Child(0);
    if (const Node* animated = body.Find(kAnimName)) anim = animated->Get<Animator>();
    co = body.Child(kTriggerName).Get<Collider>();
}

bool StrikePre::CanHit(const EnemyTarget* target) const {
    return GetNode().IsActive() && target && !target->isDead && target->IsActiveAndEnabled();
}

bool StrikePre::CanHit(const TeammateControlPre* target) const {
    return GetNode().IsActive() && target && target->IsActiveAndEnabled();
}

void StrikePre::HurtAndShow(EnemyTarget& enemy, int lv, bool isVampire) const {
    // Read first: a killing blow pools the enemy.
    const Vec3 position = enemy.GetNode().Position();
    const int damage = attValue;
    enemy.Hurt(damage);
    // Negated, so that 12 damage reads -12.
    CanvaManager::InsBattleValueUiPre(-damage, lv, position, isVampire);
}

void StrikePre::Play() {
    if (anim) anim->Play(EffectState::play);
}

void StrikePre::UnInit() {
    if (!GetNode().IsActive()) return;
    // Release comes before the reset, so that a bullet's tween is dead when the node is moved
    // back.
    Release();
    attValue = 0;
    GetNode().SetPosition(Vec3(0));
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

void BulletBoomAnimOver::OnCreate() {
    // Four steps up from the animated node: Body, Offset, Faction, root.
    strike = GetNode().GetAbove<StrikePre>(StrikePre::kDepth);
    GetNode().Get<Animator>()->onClipEnd = [this] { Over(); };
}

void BulletBoomAnimOver::Over() {
    if (strike) strike->UnInit();
}
