/*
 * Runs a dropped pickup from its landing until it is taken or has faded out. BuildFallProp makes
 * the nodes, Init resets what an earlier use left behind, and the base class's routine then calls
 * Step to bob, age and fade it. Coins don't bob; they fly to the leader while the magnet lasts or
 * once it has caught them.
 */
#include "battle/pickups/fall_prop_pre.h"

#include <algorithm>
#include <span>

#include "battle/heroes/teammate_control_pre.h"
#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "data/gamedata/game_data.h"
#include "engine/graphics/animator.h"

using engine::Channel;
using engine::Node;
using engine::Vec3;

namespace {

constexpr float kGlowAlpha = 0.7f;
/// The glow holds until the picture has faded to this, so that an old pickup can still be found.
constexpr float kGlowHoldsUntil = 0.25f;

}  // namespace

void FallPropPre::Init(Vec3 pos, const PropConfigGZ& row) {
    // Relies on the coin names standing first in `pickupNames`.
    const auto coins = std::span(GameData::pickupNames).first<GameData::coinKindCount>();
    isCoin = std::ranges::find(coins, row.thisName) != coins.end();
    isAlreadyMove = false;
    isUping = true;
    movePro = timePro = 0;
    // Comes last because it starts the routine that calls Step, which reads the fields reset
    // above.
    Open(pos, row);
}

void FallPropPre::Step(float seconds) {
    if (!isCoin) Bob(seconds);
    timePro += seconds;
    if (timePro > GameData::propHideTime) {
        UnInit();
        // The pickup has been given back to the pool, so it must not be faded or moved any more.
        return;
    }
    Fade();
    const BattleManagerBase& battle = *BattleManagerBase::Live();
    if (isCoin && (battle.isMagnetIng || isAlreadyMove) && battle.playerControl) {
        MoveToPlayer(battle.playerControl->GetNode().Position(), seconds);
    }
}

void FallPropPre::Bob(float seconds) {
    const float step = isUping ? seconds : -seconds;
    movePro += step;
    GetNode().Translate({0, GameData::propFloatMoveSpeed * step, 0});
    // With a change time of 1 and steps of 0.4, movePro climbs through 0.4 and 0.8 to 1.2, then
    // sinks until it is 0 or less and climbs again. The height follows movePro, so the pickup
    // doesn't wander off.
    isUping = isUping ? movePro < GameData::propFloatMoveChangeFactionTime : movePro <= 0;
}

void FallPropPre::Fade() {
    const float alpha = 1 - timePro / GameData::propHideTime;
    sp->color = shadow->color = engine::colors::white.WithAlpha(alpha);
    // At an alpha of 0.5 the glow still has its 0.7; at 0.1 it is down to 0.28. Only the alpha is
    // written, which keeps the tint from BuildFallProp.
    glow->color.a = kGlowAlpha * std::min(alpha / kGlowHoldsUntil, 1.f);
}

void FallPropPre::MoveToPlayer(Vec3 leader, float seconds) {
    const Vec3 way = leader - GetNode().Position();
    const bool isNear = glm::length(way) <= GameData::coinSpeedUpDis;
    const float speed = isNear ? GameData::coinFlyToPlayerSpeedFast : GameData::coinFlyToPlayerSpeedSlow;
    GetNode().Translate(engine::Normalized(way) * speed * seconds);
    isAlreadyMove = true;
}

void FallPropPre::OnTaken(BattleManagerBase& battle) {
    if (isCoin) battle.AddMoney(static_cast<int>(thisGz->value));
}

void BuildFallProp(Node& root, const FallPropLook& look) {
    static const engine::AnimationSet clips{
        {"Drop",
         0.45f,
         false,
         {{"", Channel::Y, {{0, 0}, {0.3f, 0.45f}, {0.65f, 0}, {0.82f, 0.1f}, {1, 0}}},
          {"", Channel::Scale, {{0, 0.3f}, {0.3f, 1.15f}, {1, 1}}}}},
        {"Turn", 1.3f, true, {{"", Channel::ScaleX, {{0, 1}, {0.6f, 1}, {0.8f, 0.25f}, {1, 1}}}}},
        {"Pulse", 1, true, {{"", Channel::Scale, {{0, 0.9f}, {0.5f, 1.1f}, {1, 0.9f}}}}}};
    const float radius = look.isCoin ? 0.26f : 0.36f;

    auto& prop = root.Add<FallPropPre>();
    Node& shadow = root.AddChild("Shadow");
    shadow.LocalPosition().y = -0.08f;
    shadow.LocalScale() = Vec3(look.isCoin ? 0.7f : 1);
    prop.shadow = shadow.Add<engine::SpriteRenderer>("effects/shadow");

    Node& body = BuildPropBody(root, tags::fallProp, sortingLayer::pickups, {0, radius}, radius);
    body.Add<engine::Animator>(clips, "Drop");
    Node& glow = body.AddChild("Glow");
    glow.LocalScale() = Vec3(radius * 4);
    prop.glow = glow.Add<engine::SpriteRenderer>("effects/glow");
    prop.glow->color = look.glow;
    glow.Add<engine::Animator>(clips, "Pulse");
    Node& picture = body.AddChild("Picture");
    prop.sp = picture.Add<engine::SpriteRenderer>(look.sprite);
    // Turns the picture alone, so the glow and the trigger keep their width.
    if (look.isCoin) picture.Add<engine::Animator>(clips, "Turn");
}
