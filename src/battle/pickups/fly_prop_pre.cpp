/*
 * Moves a winged pickup in a straight line until it is taken or leaves the rectangle around the
 * origin that `flyPropDesV2` sets. Init stores the velocity before it opens the pickup, and Step
 * applies it frame by frame. Leaving play goes through the base class's UnInit, which calls
 * OnPooled to strike the pickup from the manager's `flyPropList`.
 */
#include "battle/pickups/fly_prop_pre.h"

#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "data/resources/rescoures_manager.h"
#include "engine/graphics/animator.h"

using engine::Channel;
using engine::Node;
using engine::Vec2;

void FlyPropPre::Init(engine::Vec3 pos, Vec2 velocity, const PropConfigGZ& row) {
    moveFaction = velocity;
    Open(pos, row);
    // Has to follow Open, which sets `thisGz`; for a book, Open has already chosen the picture.
    if (!IsExpBook()) SetAva();
}

void FlyPropPre::SetAva() {
    sp->sprite = RescouresManager::GetSpriteRes(thisGz->iconName);
}

void FlyPropPre::Step(float seconds) {
    GetNode().Translate({moveFaction * seconds, 0});
    const auto bounds = engine::Rect::Around(Vec2(0), BattleManagerBase::Live()->flyPropDesV2);
    if (!bounds.Contains(Vec2(GetNode().Position()))) UnInit();
}

void FlyPropPre::OnTaken(BattleManagerBase& battle) {
    battle.EatFlyAward();
}

void FlyPropPre::OnPooled() {
    std::erase(BattleManagerBase::Live()->flyPropList, this);
}

void BuildFlyProp(Node& root) {
    static const engine::AnimationSet clips{{"Fly",
                                             0.6f,
                                             true,
                                             {{"", Channel::Y, {{0, -0.04f}, {0.5f, 0.05f}, {1, -0.04f}}},
                                              {"Wings", Channel::ScaleY, {{0, 1.15f}, {0.5f, 0.55f}, {1, 1.15f}}},
                                              {"Wings", Channel::Y, {{0, 0.08f}, {0.5f, -0.06f}, {1, 0.08f}}}}}};

    auto& prop = root.Add<FlyPropPre>();
    // Hangs on the root and not on the body, so it drifts along without bobbing.
    Node& shadow = root.AddChild("Shadow");
    shadow.LocalPosition().y = -0.25f;
    shadow.Add<engine::SpriteRenderer>("effects/shadow");

    Node& body = BuildPropBody(root, tags::flyProp, sortingLayer::figures, {0, 0.4f}, 0.42f);
    body.Add<engine::Animator>(clips, clips.front().name);
    Node& glow = body.AddChild("Glow");
    glow.LocalScale() = engine::Vec3(1.5f);
    glow.Add<engine::SpriteRenderer>("effects/glow").color = engine::Color::Hex(0xfff3a8, 0.6f);
    // Two tracks of the Fly clip address this child by name, so a new name is needed in both
    // places.
    body.AddChild("Wings").Add<engine::SpriteRenderer>("effects/wings");
    prop.sp = body.AddChild("Picture").Add<engine::SpriteRenderer>();
}
