/*
 * Shows the puff of smoke and the rising soul, then returns the effect to its pool. Init places
 * the root and plays the clip; when the clip ends, the animator calls EffectAnimOver, which calls
 * UnInit on the effect two levels up. The clip finds its pictures by name, so the names in
 * Vanishing and in BuildDisEffect must match.
 */
#include "battle/effects/dis_effect_pre.h"

#include <string>

#include "battle/effects/effect_states.h"
#include "battle/layers.h"
#include "engine/graphics/sprite_renderer.h"
#include "framework/dispatch/velk_frame_extension.h"

using namespace engine;

namespace {

// Used for the tracks as well as the nodes, so that each puff has its motion.
constexpr int kPuffCount = 5;

std::string PuffName(int index) {
    return "Puff" + std::to_string(index);
}

/// Smoke bursts outwards and thins, and a soul rises out of it.
AnimationClip Vanishing() {
    AnimationClip clip{EffectState::play,
                       0.65f,
                       false,
                       {{"Soul", Channel::Y, {{0.1f, 0}, {1, 0.9f}}},
                        {"Soul", Channel::X, {{0.1f, 0}, {0.45f, 0.07f}, {1, -0.07f}}},
                        {"Soul", Channel::Scale, {{0, 0.2f}, {0.35f, 0.8f}, {1, 0.6f}}},
                        {"Soul", Channel::Alpha, {{0.55f, 0.9f}, {1, 0}}}}};
    for (int i = 0; i < kPuffCount; ++i) {
        // Spreads the puffs evenly on a circle of radius 0.42. With five of them the step is 72
        // degrees, so they sit at 0, 72, 144, 216 and 288.
        const Vec2 out = Rotated({0, 0.42f}, 360.f * static_cast<float>(i) / kPuffCount);
        // Fast at first, then slowing. Puff 0 goes straight up, so its Y runs through 0.084, 0.336
        // and 0.42.
        const auto burst = [](float to) {
            return std::vector<Keyframe>{{0, to * 0.2f}, {0.2f, to * 0.8f}, {0.6f, to}};
        };
        clip.tracks.push_back({PuffName(i), Channel::X, burst(out.x), false});
        clip.tracks.push_back({PuffName(i), Channel::Y, burst(out.y), false});
        clip.tracks.push_back({PuffName(i), Channel::Scale, {{0, 0.5f}, {0.15f, 0.7f}, {0.6f, 0}}});
        clip.tracks.push_back({PuffName(i), Channel::Rotation, {{0, 0}, {0.6f, 120}}, false});
    }
    return clip;
}

}  // namespace

void DisEffectPre::OnCreate() {
    // Follows the path root, Body, Anim. A child added ahead of either in BuildDisEffect would
    // break it.
    anim = GetNode().Child(0).Child(0).Get<Animator>();
}

void DisEffectPre::Init(Vec3 insPos) {
    GetNode().SetPosition(insPos);
    anim->Play(EffectState::play);
}

void DisEffectPre::UnInit() {
    // An inactive effect counts as already returned, so a second call does not push it again.
    if (!GetNode().IsActive()) return;
    GetNode().SetPosition(Vec3(0));
    if (anim) anim->Play(EffectState::stop);
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

void EffectAnimOver::OnCreate() {
    // The two levels are Anim to Body and Body to the root.
    de = GetNode().GetAbove<DisEffectPre>(2);
    if (auto* animator = GetNode().Get<Animator>()) animator->onClipEnd = [this] { Over(); };
}

void EffectAnimOver::Over() {
    if (de) de->UnInit();
}

void BuildDisEffect(Node& root) {
    // Static, so the clips are made once and shared by all the effects.
    static const AnimationSet clips{Vanishing(), {EffectState::stop, 1, true, {{"", Channel::Alpha, {{0, 0}}}}}};
    root.Add<SortingGroup>(sortingLayer::effects);
    root.Add<DisEffectPre>();
    Node& body = root.AddChild("Body");
    body.LocalPosition().y = 0.4f;
    Node& anim = body.AddChild("Anim");
    for (int i = 0; i < kPuffCount; ++i) anim.AddChild(PuffName(i)).Add<SpriteRenderer>("effects/smoke");
    anim.AddChild("Soul").Add<SpriteRenderer>("effects/soul");
    // Starts in the stop state, whose alpha is 0, so nothing shows before Init.
    anim.Add<Animator>(clips, EffectState::stop);
    anim.Add<EffectAnimOver>();
}
