#pragma once

#include "engine/graphics/animator.h"

/// The puff in which a dead hero, enemy or dummy vanishes.
class DisEffectPre : public engine::Component {
public:
    void Init(engine::Vec3 insPos);
    void UnInit();

    void OnCreate() override;

    engine::Ref<engine::Animator> anim;
};

/// Ends the vanishing effect two levels above it when the clip on its node is over.
class EffectAnimOver : public engine::Component {
public:
    void Over();

    void OnCreate() override;

    engine::Ref<DisEffectPre> de;
};

void BuildDisEffect(engine::Node& root);
