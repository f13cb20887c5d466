#pragma once

#include "engine/core/node.h"

// Looks that an actor wears for a while. They have no component: whoever takes one from its pool puts it back.

/// A spark that plays each time it is shown.
void BuildHitEffect(engine::Node& root);
void BuildFlashEffect(engine::Node& root);
void BuildFreezeGo(engine::Node& root);
void BuildSlowGo(engine::Node& root);
/// Its first child shows the bubble, which the hero fades as the charges go.
void BuildShieldGo(engine::Node& root);
