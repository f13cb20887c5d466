#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace engine {
namespace {

constexpr int kUsualRefreshRate = 60;
/// A frame is given this share of a refresh at least: less than all, so as never to miss a real refresh signal.
constexpr float kShortestShare = 0.95f;
/// A frame that is within this share of a refresh counts as exactly one.
constexpr float kTimerNoise = 0.25f;

}  // namespace

float FramePacer::NextFrame(int refreshRate) {
    using Seconds = std::chrono::duration<float>;
    const float refresh = 1.f / static_cast<float>(refreshRate > 0 ? refreshRate : kUsualRefreshRate);
    std::this_thread::sleep_for(Seconds(refresh * kShortestShare) - (std::chrono::steady_clock::now() - frameStart));

    const auto now = std::chrono::steady_clock::now();
    owed += Seconds(now - frameStart).count();
    frameStart = now;
    const float step = std::abs(owed - refresh) < refresh * kTimerNoise ? refresh : owed;
    owed -= step;
    return std::min(step, kLongestStep);
}

}  // namespace engine
