#pragma once

#include <cstdint>

#include "engine/core/world.h"

namespace engine {

/// Game time. Only `timeScale` is the game's to write.
struct Clock {
    static constexpr float kFixedStep = 0.02f;

    float timeScale = 1;
    /// This frame's seconds, scaled by the time scale that held once the frame's presses were answered.
    float delta = 0;
    float unscaledDelta = 0;
    /// Scaled and unscaled seconds since the world began.
    double now = 0;
    double unscaledNow = 0;
    std::uint64_t frame = 0;
    /// Scaled seconds that the fixed steps have yet to cover.
    double fixedDebt = 0;
};

inline Clock& Time() {
    return WorldState<Clock>();
}

}  // namespace engine
