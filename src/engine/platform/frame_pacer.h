#pragma once

#include <chrono>

namespace engine {

/// Measures the frames of the real-time loop, and holds them to the display's rate where the display does not.
class FramePacer {
public:
    /// The most seconds that one frame advances the game, however long it really took.
    static constexpr float kLongestStep = 0.05f;

    /// Ends a frame, and gives the seconds by which the next one is to advance. A rate of 0 is unknown.
    float NextFrame(int refreshRate);

private:
    std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
    /// Real seconds that have not been handed out yet.
    float owed = 0;
};

}  // namespace engine
