/*
 * Runs the practice dummy, which stands still, wobbles when hit and leaves a random prop when it
 * is destroyed. BuildEnemyDummy puts together the trigger, the pictures and the wobble clip, and
 * Init fills in the data and starts the unit.
 */
#include "battle/enemies/enemy_dummy_pre.h"

#include "battle/effects/effect_states.h"
#include "battle/layers.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/spawn/instance_manager.h"
#include "engine/graphics/doll.h"

using namespace engine;

void EnemyDummyPre::Init(const EnemyGZ& gz, Vec3 insPos) {
    DataSet(gz, insPos);
    Begin();
}

void EnemyDummyPre::OnHurt() {
    anim->Play(EffectState::play);
}

void EnemyDummyPre::Dead() {
    BattleSceneManager& battle = *BattleSceneManager::Instance;
    const Vec3 position = GetNode().Position();
    // The puff is handed the battle's dummy area and not this node, so it does not depend on the
    // dummy that is vanishing.
    InstanceManager::InsDisEffPre(position, battle.enemyDummyTran);
    battle.DropRandomProp(position);
}

void BuildEnemyDummy(Node& root) {
    // Each swing is weaker than the last and goes the other way: -16, 10, -4 and then rest.
    static const std::vector<Keyframe> dyingSwing{{0, 0}, {0.15f, -16}, {0.45f, 10}, {0.75f, -4}, {1, 0}};
    static const AnimationSet wobble{{EffectState::play, 0.45f, false, {{"Parts", Channel::Rotation, dyingSwing}}}};
    constexpr Vec2 kBodySize{0.5f, 0.7f};

    root.Add<SortingGroup>(sortingLayer::figures);
    auto& dummy = root.Add<EnemyDummyPre>();
    Node& body = root.AddChild("Faction").AddChild("Body");

    Node& trigger = AddTriggerNode(body, "BodyTri", tags::enemyDummy, physicsLayer::dummy);
    // Lifts the box by half its height, 0.35, so that it stands on the ground instead of being
    // sunk halfway into it.
    trigger.LocalPosition().y = kBodySize.y / 2;
    dummy.bodyCol = trigger.Add<BoxCollider>(kBodySize);

    Node& anim = body.AddChild("Anim");
    Node& parts = anim.AddChild("Parts");
    // Without the doll the dummy has no picture, but it can still be hit.
    if (const auto* doll = Store().Load<Doll>("doll/dummy")) doll->Assemble(parts);
    dummy.anim = anim.Add<Animator>(wobble);
    // Collects the sprites below the animator, so it has to come after Assemble.
    dummy.parts = Figure::SpritesOf(*dummy.anim);
    dummy.bodySpr = dummy.parts;

    dummy.attPoint = body.AddChild("FirePos");
    dummy.attPoint->LocalPosition() = trigger.LocalPosition();
}
