#pragma once

#include "campaign/glimpse.h"
#include "campaign/routes.h"

/// Where the leader should go: to a pickup that is worth the walk, to blight while there are points to spend, and
/// otherwise to clear ground from which to hunt or, in a survival battle, to keep its distance.
engine::Vec2 ChooseGoal(const Glimpse& now, const Routes& routes);
