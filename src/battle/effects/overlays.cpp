/*
 * Builds the pictures that are laid over an actor: sparks, ice, slowness and the shield. Each
 * builder hands a sprite and a shared set of clips to BuildOverlay, which puts both on a child of
 * the root.
 */
#include "battle/effects/overlays.h"

#include "battle/effects/effect_states.h"
#include "battle/layers.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_renderer.h"

using namespace engine;

namespace {

/// Gives `root` one picture, which plays `motion` from the moment it is shown.
SpriteRenderer& BuildOverlay(Node& root, std::string_view spriteKey, const AnimationSet& motion) {
    // The animator sits on this child, so the motion leaves the root's own position and scale to
    // whoever wears the overlay.
    Node& picture = root.AddChild("Sprite");
    picture.Add<Animator>(motion, EffectState::play);
    return picture.Add<SpriteRenderer>(spriteKey, sortingLayer::effects);
}

const AnimationSet& Spark() {
    // One static set serves both the hit and the flash.
    static const AnimationSet spark{{EffectState::play,
                                     0.2f,
                                     false,
                                     {{"", Channel::Scale, {{0, 0.5f}, {0.25f, 1}, {1, 0.3f}}},
                                      {"", Channel::Rotation, {{0, -15}, {1, 25}}, false},
                                      {"", Channel::Alpha, {{0.6f, 1}, {1, 0}}}}}};
    return spark;
}

}  // namespace

void BuildHitEffect(Node& root) {
    BuildOverlay(root, "effects/hit", Spark());
}

void BuildFlashEffect(Node& root) {
    BuildOverlay(root, "effects/flash", Spark());
}

void BuildFreezeGo(Node& root) {
    // Shoots up from a fifth of its height to slightly too tall, then settles at 1. It does not
    // loop, so the ice then stands still.
    static const AnimationSet grow{
        {EffectState::play, 0.18f, false, {{"", Channel::ScaleY, {{0, 0.2f}, {0.7f, 1.1f}, {1, 1}}}}}};
    BuildOverlay(root, "effects/ice", grow);
}

void BuildSlowGo(Node& root) {
    // Alpha is 0 at both ends of the loop, which hides the jump from height 1 back to 1.3.
    static const AnimationSet sink{
        {EffectState::play,
         0.8f,
         true,
         {{"", Channel::Y, {{0, 1.3f}, {1, 1}}, false}, {"", Channel::Alpha, {{0, 0}, {0.3f, 1}, {1, 0}}}}}};
    BuildOverlay(root, "effects/slow", sink);
}

void BuildShieldGo(Node& root) {
    // Begins and ends at scale 1, so the loop has no visible seam.
    static const AnimationSet breathe{
        {EffectState::play, 1.2f, true, {{"", Channel::Scale, {{0, 1}, {0.5f, 1.05f}, {1, 1}}}}}};
    // Has to be built first, because the hero fades the root's first child.
    BuildOverlay(root, "effects/shield", breathe);
    // The bubble of a last charge is too faint to see, so a second one does not fade.
    BuildOverlay(root, "effects/shield", breathe).color.a = 0.45f;
}
