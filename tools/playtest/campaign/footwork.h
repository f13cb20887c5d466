#pragma once

#include "campaign/glimpse.h"

/// The direction that gets the leader on towards `target` without running into harm, or zero to stand.
/// Like a person, it minds only the few nearest dangers, and only the leader's skin.
engine::Vec2 ChooseStep(const Glimpse& now, engine::Vec2 target);
