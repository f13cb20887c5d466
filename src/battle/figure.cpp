/*
 * Assembles paper dolls and gives them their motions. Small helpers turn a few numbers into keyed
 * tracks, Walk, Idle and StrikeTracks gather those into clips, and Motions joins the clips into
 * one set for each way of striking. Build hangs the doll's parts under an animator that uses one
 * of these shared sets. SpritesOf later collects the parts' sprites from that same tree, so that
 * Tint can colour them together.
 */
#include "battle/figure.h"

#include <array>
#include <string>

#include "data/gamedata/names.h"
#include "data/gamedata/tunables.h"
#include "engine/graphics/doll.h"

namespace Figure {
namespace {

using engine::AnimationClip;
using engine::AnimationSet;
using engine::Channel;
using engine::Track;

constexpr const char* kParts = "Parts";

/// From `a` to `b` and back, once in a clip.
Track Sway(const char* part, Channel channel, float a, float b) {
    // Key times are fractions of the clip, not seconds: in the walk of 0.5 seconds, `b` is reached
    // after 0.25. Ending on `a` lets a looping clip restart without a jump.
    return {part, channel, {{0, a}, {0.5f, b}, {1, a}}};
}

/// From `a` to `b` and back, twice in a clip: once for each foot.
Track Bounce(const char* part, Channel channel, float a, float b) {
    // In the walk the peaks fall at 0.125 and 0.375 seconds, one for each half of the leg swing.
    return {part, channel, {{0, a}, {0.25f, b}, {0.5f, a}, {0.75f, b}, {1, a}}};
}

/// Draws back a little, snaps to `peak` and settles.
Track Snap(const char* part, Channel channel, float windUp, float peak) {
    // A swing takes the weapon from -35 to 85 at 0.3 of the clip, eases it to 68 at 0.55 and ends
    // at 0. That end suits offsets and angles, but a scale would shrink to nothing.
    return {part, channel, {{0, windUp}, {0.3f, peak}, {0.55f, peak * 0.8f}, {1, 0}}};
}

AnimationClip Walk() {
    // The shadow is itself a child of the node that hops, so it gets the same amount downwards:
    // 0.05 - 0.05 leaves it in place.
    constexpr float kHop = 0.05f;
    constexpr float kStride = 26;
    // Opposite signs keep the legs of a pair out of step. The wheels make half a turn in a clip
    // and restart from 0, which looks unbroken for a wheel that is the same upside down.
    return {std::string(GameData::Anim_Move),
            0.5f,
            true,
            {
                Bounce(kParts, Channel::Y, 0, kHop),
                // The shadow stays on the ground while the rest hops.
                Bounce("shadow", Channel::Y, 0, -kHop),
                Sway("front_leg", Channel::Rotation, -kStride, kStride),
                Sway("back_leg", Channel::Rotation, kStride, -kStride),
                Sway("front_leg_2", Channel::Rotation, kStride, -kStride),
                Sway("back_leg_2", Channel::Rotation, -kStride, kStride),
                Sway("back_arm", Channel::Rotation, 12, -12),
                Sway("head", Channel::Rotation, -2.5f, 2.5f),
                Sway("weapon", Channel::Rotation, 5, -5),
                Bounce("cape", Channel::Rotation, 0, 8),
                Bounce("plumes", Channel::Rotation, 3, -4),
                Bounce("flame", Channel::ScaleY, 0.92f, 1.1f),
                {"wheel_front", Channel::Rotation, {{0, 0}, {1, 180}}, false},
                {"wheel_back", Channel::Rotation, {{0, 0}, {1, 180}}, false},
            }};
}

AnimationClip Idle() {
    return {std::string(GameData::Anim_Idle),
            1.6f,
            true,
            {
                Sway("body", Channel::ScaleY, 1, 1.03f),
                Sway("head", Channel::Y, 0, 0.02f),
                Sway("plumes", Channel::Y, 0, 0.02f),
                Sway("plumes", Channel::Rotation, -2, 3),
                Sway("weapon", Channel::Rotation, 2, -3),
                Sway("cape", Channel::Rotation, 0, 4),
                Sway("halo", Channel::Scale, 1, 1.05f),
                Bounce("flame", Channel::ScaleY, 0.92f, 1.1f),
            }};
}

/// Dolls face left, so forward is towards negative x and a counter-clockwise turn brings a weapon down.
std::vector<Track> StrikeTracks(Strike strike) {
    switch (strike) {
        case Strike::Swing:
            return {Snap("weapon", Channel::Rotation, -35, 85), Snap("head", Channel::Rotation, -3, 7),
                    Snap(kParts, Channel::X, 0.02f, -0.08f)};
        case Strike::Thrust:
            return {Snap("weapon", Channel::Rotation, 40, 70), Snap("weapon", Channel::X, 0.1f, -0.22f),
                    Snap(kParts, Channel::X, 0.03f, -0.12f)};
        // The whole doll moves towards positive x, which is backwards, as a recoil; the swing and
        // the thrust lunge forwards instead.
        case Strike::Shoot:
            return {Snap("weapon", Channel::X, -0.04f, 0.1f), Snap("head", Channel::Rotation, 0, -6),
                    Snap(kParts, Channel::X, 0, 0.06f)};
        // The prop sways from 1 to 1.2 and back because it is scaled; a Snap would leave it at 0.
        case Strike::Cast:
            return {Snap("weapon", Channel::Y, 0, 0.14f), Snap("weapon", Channel::Rotation, -15, 30),
                    Snap("head", Channel::Rotation, 0, -7), Sway("prop", Channel::Scale, 1, 1.2f)};
    }
    return {};
}

AnimationSet Motions(Strike strike) {
    return {Walk(),
            Idle(),
            {std::string(GameData::Anim_Pos), 1, true, {}},
            {std::string(GameData::Anim_Skill), GameData::skillAnimBackMoveAnimTime, false, StrikeTracks(strike)}};
}

}  // namespace

engine::Animator& Build(engine::Node& body, std::string_view dollKey, Strike strike) {
    // Built once and shared by all figures. The order must follow the Strike enum, whose value is
    // the index used below: Swing is 0 and Cast is 3.
    static const std::array sets{Motions(Strike::Swing), Motions(Strike::Thrust), Motions(Strike::Shoot),
                                 Motions(Strike::Cast)};
    engine::Node& anim = body.AddChild("Anim");
    engine::Node& parts = anim.AddChild(kParts);
    // If the doll does not load, the figure keeps its animator but has no parts, and SpritesOf
    // then returns an empty list.
    if (const auto* doll = engine::Store().Load<engine::Doll>(dollKey)) doll->Assemble(parts);
    return anim.Add<engine::Animator>(sets.at(static_cast<std::size_t>(strike)), GameData::Anim_Move);
}

Sprites SpritesOf(const engine::Animator& anim) {
    Sprites sprites;
    for (const auto& part : anim.GetNode().Child(0).Children()) {
        // Adds one entry for each direct part, even where the part has no renderer, which is why
        // Tint tests each reference before it uses it.
        sprites.emplace_back(part->Get<engine::SpriteRenderer>());
    }
    return sprites;
}

void Tint(SpriteView sprites, engine::Color color) {
    for (const auto& sprite : sprites) {
        if (sprite) sprite->color = color;
    }
}

}  // namespace Figure
