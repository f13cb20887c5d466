#pragma once

#include "engine/core/node.h"

/// What lies behind the main menu: the valley at dusk, three heroes on its last green hill, and the title.
void BuildMenuScenery(engine::Node& screen);
