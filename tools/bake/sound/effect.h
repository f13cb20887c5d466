#pragma once

#include "sound/recipe.h"
#include "sound/studio.h"

namespace bake {

/// A recipe as a mono clip that starts at once, ends in silence and has the recipe's loudness.
Wave RenderEffect(const Studio& studio, const Recipe& recipe);

}  // namespace bake
