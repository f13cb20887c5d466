#pragma once

#include "engine/time/routine.h"
#include "framework/dispatch/delegate.h"

namespace VelkFrame {

/// Sets an overlay's alpha to 0, and raises it to 1 over the next tenth of a real second.
engine::Routine FadeIn(Delegate<float> setAlpha);

/// Holds for `waitTime` real seconds, then lowers the alpha from 1 to 0 at the same pace.
engine::Routine HoldAndFadeOut(Delegate<float> setAlpha, float waitTime);

}  // namespace VelkFrame
