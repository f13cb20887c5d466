/*
 * Describes swings, shots and blasts in a table and builds a template from a row of it.
 * BuildStrike nests the nodes, hangs the picture on them and gives a one-shot clip to whatever is
 * not a missile; then AddComponent picks the behaviour and the tag, and AddCollider the shape.
 * Node names and nesting must match what StrikePre::OnCreate and kDepth expect. Picture and
 * trigger are siblings under Body, so a swing's animation does not move its collider.
 */
#include "battle/projectiles/strike_templates.h"

#include <array>

#include "battle/effects/effect_states.h"
#include "battle/layers.h"
#include "battle/projectiles/boom_pre.h"
#include "battle/projectiles/enemy_bullet_pre.h"
#include "battle/projectiles/teammate_bullet_pre.h"
#include "battle/spawn/spawn_keys.h"

using namespace engine;
using Form = StrikeLook::Form;
using Side = StrikeLook::Side;

namespace {

// TeammateBulletPre scales a swing by its wanted reach over this same length, so the swing shapes
// built here have to end at this distance.
constexpr float kReach = TeammateBulletPre::kDrawnReach;
/// An enemy's swing covers the cell ahead of it.
constexpr float kEnemyReach = 1.25f;

AnimationSet Once(float seconds, std::vector<Track> tracks) {
    // A single clip, under the state that StrikePre::Play starts. Key times are fractions of its
    // length.
    return {{EffectState::play, seconds, false, std::move(tracks)}};
}

/// Solid until `from`, and gone at the end.
Track FadeOut(float from, float opacity = 1) {
    return {"", Channel::Alpha, {{from, opacity}, {1, 0}}, false};
}

/// From `a` to `b`, most of the way in the first third: a blow lands at once, and then lingers.
Track Rush(Channel channel, float a, float b) {
    // From 60 to -40, for example, the value is already 60 - 0.85 * 100 = -25 at 0.35 of the clip.
    return {"", channel, {{0, a}, {0.35f, std::lerp(a, b, 0.85f)}, {1, b}}, false};
}

const AnimationSet& MotionOf(Form form) {
    static const AnimationSet slash =
        Once(0.22f, {Rush(Channel::Rotation, 60, -40), Rush(Channel::Scale, 0.8f, 1), FadeOut(0.55f)});
    // Turns through 95 of its 105 degrees in the first 0.7 of the clip, about 0.22 seconds, and
    // slows down over the rest.
    static const AnimationSet sweep = Once(0.32f, {{"", Channel::Rotation, {{0, 55}, {0.7f, -40}, {1, -50}}, false},
                                                   Rush(Channel::Scale, 0.85f, 1),
                                                   FadeOut(0.55f, 0.9f)});
    static const AnimationSet thrust =
        Once(0.24f, {Rush(Channel::ScaleY, 0.25f, 1), Rush(Channel::ScaleX, 1.1f, 0.8f), FadeOut(0.6f)});
    // The blow shoots a little past its full length, to 1.04, and dips to 0.96 before it settles
    // at 1.
    static const AnimationSet chop =
        Once(0.3f, {{"", Channel::ScaleY, {{0, 0.3f}, {0.25f, 1.04f}, {0.45f, 0.96f}, {1, 1}}},
                    Rush(Channel::ScaleX, 0.45f, 0.75f),
                    FadeOut(0.55f)});
    static const AnimationSet blast =
        Once(0.3f, {Rush(Channel::Scale, 0.6f, 1), Rush(Channel::Rotation, -25, 0), FadeOut(0.4f)});
    switch (form) {
        case Form::Slash:
            return slash;
        case Form::Sweep:
            return sweep;
        case Form::Thrust:
            return thrust;
        case Form::Chop:
            return chop;
        // Blast ends up here. A missile would too, but BuildStrike asks for no motion for one.
        default:
            return blast;
    }
}

/// Gives `co` the collider that covers what `picture` passes over in its motion. A swing strikes up from the origin.
void AddCollider(Node& co, const StrikeLook& look, SpriteRenderer& picture) {
    Node& shown = picture.GetNode();
    switch (look.form) {
        case Form::Slash:
        case Form::Sweep:
            // The arc runs along the rim of a disc that ends at the swing's reach.
            shown.LocalPosition().y = kReach - look.radius;
            // A radius of 0.95 puts the centre at 1.5 - 0.95 = 0.55, so the circle ends at 1.5 and
            // the picture shrinks to about 0.63. A radius of 1.25 puts it at 0.25, and the circle
            // then reaches back to -1, behind the wielder.
            shown.LocalScale() = Vec3(look.radius / kReach);
            co.Add<CircleCollider>(look.radius, shown.LocalPosition());
            break;
        case Form::Thrust:
        case Form::Chop:
            // The box starts at the origin and ends at the reach: a radius of 0.27 makes it 0.54
            // wide, 1.5 long and centred at 0.75.
            co.Add<BoxCollider>(Vec2(2 * look.radius, kReach), Vec2(0, kReach / 2));
            break;
        case Form::Blast:
            // Makes the picture as wide as the circle: at radius 3, one that is 2 units wide is
            // scaled by 6 / 2 = 3. Without a sprite there is no width to divide by, and only the
            // collider is added.
            if (picture.sprite) shown.LocalScale() = Vec3(2 * look.radius * kPixelsPerUnit / picture.sprite->Size().x);
            [[fallthrough]];
        case Form::Missile:
            co.Add<CircleCollider>(look.radius);
            break;
    }
}

/// Adds the component that goes with the look, and gives the tag by which targets know it.
std::string_view AddComponent(Node& root, const StrikeLook& look, SpriteRenderer& picture) {
    const bool isBlast = look.form == Form::Blast;
    // Tested before the form, so a pickup's look gets the bomb's blast whatever its form.
    if (look.side == Side::Pickup) {
        root.Add<PropBoomPre>();
        return tags::propBoom;
    }
    if (look.side == Side::Hero && isBlast) {
        root.Add<TeammateBoomPre>();
        return tags::playerBoom;
    }
    if (look.side == Side::Hero) {
        root.Add<TeammateBulletPre>().body = picture;
        return tags::playerBullet;
    }
    if (isBlast) {
        root.Add<EnemyBoomPre>();
        return tags::enemyBoom;
    }
    root.Add<EnemyBulletPre>();
    return tags::enemyBullet;
}

}  // namespace

std::span<const StrikeLook> StrikeLooks() {
    using enum Form;
    using enum Side;
    // The size is written out: a row added without raising it does not compile, and too large a
    // size leaves blank rows at the end.
    static constexpr std::array<StrikeLook, 21> looks{{
        {"ArrowEffectPre_Player", Hero, Missile, "shots/hero_arrow", 0.16f},
        {"AxeEffectPre_Player", Hero, Chop, "shots/hero_axe", 0.85f},
        {"BlotEffectPre_Player", Hero, Missile, "shots/hero_bolt", 0.16f},
        {"FireBallEffectPre_Player", Hero, Missile, "shots/hero_fireball", 0.22f},
        {"KnifeEffectPre_Player", Hero, Sweep, "shots/hero_broadsword", 1.25f},
        {"RuneEffectPre_Player", Hero, Missile, "shots/hero_rune", 0.22f},
        {"SpearEffectPre_Player", Hero, Thrust, "shots/hero_spear", 0.27f},
        {"SwordEffectPre_Player", Hero, Slash, "shots/hero_sword", 0.95f},
        {"Boom_FireBallEffectPre_Player", Hero, Blast, "shots/hero_fireball_blast", 1, Color::Hex(0xffc878)},
        {"Boom_RuneEffectPre_Player", Hero, Blast, "shots/hero_rune_blast", 1.25f, Color::Hex(0x8ce6ff)},
        {spawnKey::propBoom, Pickup, Blast, "shots/bomb_blast", 3},
        {"ArrowEffectPre_Enemy", Enemy, Missile, "shots/enemy_arrow", 0.11f},
        {"AxeEffectPre_Enemy", Enemy, Chop, "shots/enemy_axe", 0.65f},
        {"BlotEffectPre_Enemy", Enemy, Missile, "shots/enemy_bolt", 0.13f},
        {"FireBallEffectPre_Enemy", Enemy, Missile, "shots/enemy_fireball", 0.18f},
        {"KnifeEffectPre_Enemy", Enemy, Sweep, "shots/enemy_broadsword", 1.25f},
        {"RuneEffectPre_Enemy", Enemy, Missile, "shots/enemy_rune", 0.18f},
        {"SpearEffectPre_Enemy", Enemy, Thrust, "shots/enemy_spear", 0.27f},
        {"SwordEffectPre_Enemy", Enemy, Slash, "shots/enemy_sword", 0.95f},
        {"Boom_FireBallEffectPre_Enemy", Enemy, Blast, "shots/enemy_fireball_blast", 0.8f},
        {"Boom_RuneEffectPre_Enemy", Enemy, Blast, "shots/enemy_rune_blast", 0.9f},
    }};
    return looks;
}

void BuildStrike(Node& root, const StrikeLook& look) {
    Node& body = root.AddChild("Faction").AddChild("Offset").AddChild("Body");
    const bool isMissile = look.form == Form::Missile;
    // Only an animated picture takes the name that StrikePre looks for, so a missile's anim stays
    // empty and Play does nothing for it.
    Node& shown = body.AddChild(isMissile ? "Sprite" : StrikePre::kAnimName);
    auto& picture = shown.Add<SpriteRenderer>(look.spriteKey, sortingLayer::shots);
    picture.color = look.tint;
    // The band's own blasts lie on the ground, so that they never hide a figure.
    if (look.form == Form::Blast && look.side != Side::Enemy) picture.sortingLayer = sortingLayer::groundMarks;
    // Scaling Body shrinks picture and trigger together, by 1.25 / 1.5 or about 0.83: the enemy
    // sword's radius of 0.95 becomes about 0.79.
    if (!isMissile && look.form != Form::Blast && look.side == Side::Enemy)
        body.LocalScale() = Vec3(kEnemyReach / kReach);
    if (!isMissile) {
        shown.Add<Animator>(MotionOf(look.form));
        // Takes the Animator from its own node, so the two must be added together.
        shown.Add<BulletBoomAnimOver>();
    }

    const int layer = look.side == Side::Enemy ? physicsLayer::enemyShot : physicsLayer::heroShot;
    // AddComponent runs before the trigger node exists, because it returns the tag that the node
    // is made with.
    AddCollider(AddTriggerNode(body, StrikePre::kTriggerName, AddComponent(root, look, picture), layer), look, picture);
}
