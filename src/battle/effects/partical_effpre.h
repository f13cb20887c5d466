#pragma once

#include "engine/graphics/particle_system.h"

/// A burst of particles that goes back to its pool when the last one is gone.
class ParticalEffpre : public engine::Component {
public:
    void Init();
    void UnInit();

    void OnCreate() override;
    void OnParticlesStopped() override { UnInit(); }

    engine::Ref<engine::ParticleSystem> ps;
};

/// What a cell throws up as it is reclaimed.
void BuildDustEffect(engine::Node& root);
/// The sparkle of a healed hero or enemy.
void BuildReplyEffect(engine::Node& root);
