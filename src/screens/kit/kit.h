#pragma once

// The interface kit: the parts from which every window's template is put together. Each builder adds a child to
// `parent` at a placement, and gives back what the window needs to keep.

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "screens/kit/buttons.h"
#include "screens/kit/choices.h"
#include "screens/kit/gauges.h"
#include "screens/kit/panels.h"
#include "screens/kit/pictures.h"
#include "screens/kit/text.h"
#include "screens/kit/wiring.h"
