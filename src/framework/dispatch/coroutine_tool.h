#pragma once

#include "engine/time/routine.h"

namespace VelkFrame {

/// What routines wait for: `co_await CoroutineTool::WaitForFrames(1);`. A length of 0 or less does not wait.
struct CoroutineTool {
    static constexpr engine::Wait WaitForEndOfFrame() { return engine::Wait::EndOfFrame(); }
    static constexpr engine::Wait WaitForFixedUpdate() { return engine::Wait::FixedStep(); }
    /// Scaled time; the frame in which the wait begins counts.
    static constexpr engine::Wait WaitForSeconds(float time) { return engine::Wait::Seconds(time); }
    /// Runs on while the time scale is 0.
    static constexpr engine::Wait WaitForSecondsRealtime(float time) { return engine::Wait::RealSeconds(time); }
    static constexpr engine::Wait WaitForFrames(int count = 1) { return engine::Wait::Frames(count); }
};

}  // namespace VelkFrame
