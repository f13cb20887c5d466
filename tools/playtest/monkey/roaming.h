#pragma once

#include "engine/core/math.h"

/// Where to push the stick for a plausible battle without any skill: to the nearest blighted cell while there is a
/// point to pay for it, and else round the middle of the map. It dodges nothing. Zero when there is no leader.
engine::Vec2 RoamingDirection();
