#pragma once

#include "campaign/glimpse.h"

/// The direction that gets the leader on towards `target` without running into harm, or zero to stand.
/// Like a person, it minds only the few nearest dangers, and only the leader's skin. With a `caution` of 0 it
/// minds none of them; 1 is its usual care.
engine::Vec2 ChooseStep(const Glimpse& now, engine::Vec2 target, float caution);
