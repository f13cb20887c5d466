/*
 * Drives an overlay's alpha through a setter, so that different overlays share the same timing.
 * `FadeIn` and `HoldAndFadeOut` are meant to be awaited in that order, and both leave the stepping
 * to `Fade`.
 */
#include "framework/ui/overlay_fade.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "framework/dispatch/coroutine_tool.h"

namespace VelkFrame {
namespace {

constexpr float kAlphaPerSecond = 10;

engine::Routine Fade(Delegate<float> setAlpha, float from, float to) {
    for (float progress = 0; progress < 1;) {
        co_await CoroutineTool::WaitForFrames(1);
        // Capped at 1 so that the last call lands exactly on `to`. With frames of 0.03 s the
        // progress runs 0.3, 0.6, 0.9, 1; a frame of 0.1 s or more finishes the fade in one step.
        progress = std::min(progress + kAlphaPerSecond * engine::Time().unscaledDelta, 1.0f);
        setAlpha(from + (to - from) * progress);
    }
}

}  // namespace

engine::Routine FadeIn(Delegate<float> setAlpha) {
    // Needed at once, since `Fade` first calls the setter a frame later and the overlay could show
    // at its old alpha until then.
    setAlpha(0);
    co_await Fade(setAlpha, 0, 1);
}

engine::Routine HoldAndFadeOut(Delegate<float> setAlpha, float waitTime) {
    co_await CoroutineTool::WaitForSecondsRealtime(waitTime);
    co_await Fade(setAlpha, 1, 0);
}

}  // namespace VelkFrame
