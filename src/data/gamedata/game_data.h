#pragma once

// The game's shared vocabulary and small helpers, all in the namespace `GameData`.

#include "data/gamedata/keys.h"
#include "data/gamedata/names.h"
#include "data/gamedata/node_helpers.h"
#include "data/gamedata/random_helpers.h"
#include "data/gamedata/tunables.h"
