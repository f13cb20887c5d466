/*
 * Plays short particle bursts on pooled nodes. Init starts the particle system, and when it
 * reports that it has stopped, UnInit sends the node back to its pool. The builders differ only in
 * the settings that they pass to BuildParticles.
 */
#include "battle/effects/partical_effpre.h"

#include "battle/layers.h"
#include "framework/dispatch/velk_frame_extension.h"

using namespace engine;

namespace {

void BuildParticles(Node& root, const ParticleSettings& settings) {
    // Added before the component that looks it up in OnCreate.
    root.Add<ParticleSystem>(settings).sortingLayer = sortingLayer::effects;
    root.Add<ParticalEffpre>();
}

}  // namespace

void ParticalEffpre::OnCreate() {
    ps = GetNode().Get<ParticleSystem>();
}

void ParticalEffpre::Init() {
    ps->Play();
}

void ParticalEffpre::UnInit() {
    // Can be reached from the stop event and from a unit that clears its children, so a node that
    // is already inactive is not pushed twice.
    if (GetNode().IsActive()) VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

void BuildDustEffect(Node& root) {
    ParticleSettings petals;
    petals.sprite = LoadSprite("effects/petal");
    petals.burst = 8;
    petals.area = {0.35f, 0.3f};
    petals.lifetime = {0.45f, 0.8f};
    petals.speed = {1.2f, 2.4f};
    // A wide fan around straight up, from which gravity then pulls the petals down.
    petals.direction = {25, 155};
    petals.spin = {-360, 360};
    petals.size = {0.18f, 0.28f};
    petals.gravity = {0, -2.5f};
    petals.drag = 2;
    petals.endColor = colors::white.WithAlpha(0.2f);
    BuildParticles(root, petals);
}

void BuildReplyEffect(Node& root) {
    ParticleSettings crosses;
    crosses.sprite = LoadSprite("effects/heal");
    // Two crosses come at once, and a rate of 10 over 0.25 seconds adds two or three more.
    crosses.burst = 2;
    crosses.rate = 10;
    crosses.duration = 0.25f;
    crosses.area = {0.36f, 0.12f};
    crosses.lifetime = {0.5f, 0.7f};
    crosses.speed = {1.8f, 2.6f};
    crosses.direction = {85, 95};
    crosses.size = {0.28f, 0.4f};
    crosses.endScale = 0.6f;
    crosses.drag = 2;
    crosses.endColor = colors::white.WithAlpha(0.3f);
    BuildParticles(root, crosses);
}
