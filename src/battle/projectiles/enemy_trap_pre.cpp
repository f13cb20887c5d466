/*
 * Keeps a trap at its spot until a hero's touch sets it off. Att hurts the hero, then Des takes
 * the trap out of trapList and UnInit pools it, after which the inactive node turns down further
 * hits. The builder puts the component on the root, and the trigger, picture and animation
 * together on one child.
 */
#include "battle/projectiles/enemy_trap_pre.h"

#include "battle/effects/effect_states.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/layers.h"
#include "battle/managers/battle_scene_manager.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "framework/dispatch/velk_frame_extension.h"

using namespace engine;

void EnemyTrapPre::Init(int damage, Vec3 insPos) {
    attValue = damage;
    GetNode().SetPosition(insPos);
}

void EnemyTrapPre::Att(TeammateControlPre* hero) {
    if (!GetNode().IsActive() || !hero || !hero->IsActiveAndEnabled()) return;
    hero->Hurt(attValue);
    Des();
}

void EnemyTrapPre::Des() {
    // Removed before pooling, so that the list keeps no pointer to a pooled trap.
    if (BattleSceneManager* battle = BattleSceneManager::Instance) std::erase(battle->trapList, this);
    UnInit();
}

void EnemyTrapPre::UnInit() {
    if (!GetNode().IsActive()) return;
    attValue = 0;
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

void BuildEnemyTrap(Node& root) {
    // Key times are fractions of the 1.1 seconds, so the jaws stand at full height from 0.33 to
    // 0.99 seconds. The first and last keys are equal, which lets the clip repeat without a jump.
    static const AnimationSet gnash{
        {EffectState::play,
         1.1f,
         true,
         {{"", Channel::ScaleY, {{0, 0.4f}, {0.15f, 1.08f}, {0.3f, 1}, {0.9f, 1}, {1, 0.4f}}}}}};
    root.Add<EnemyTrapPre>();
    Node& jaws = AddTriggerNode(root, "Jaws", tags::enemyTrap, physicsLayer::enemyShot);
    jaws.Add<BoxCollider>(Vec2(0.6f, 0.36f));
    jaws.Add<SpriteRenderer>("shots/trap", sortingLayer::groundMarks);
    jaws.Add<Animator>(gnash, EffectState::play);
}
