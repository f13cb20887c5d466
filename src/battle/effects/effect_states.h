#pragma once

/// The animation states of whatever plays once and goes back to its pool.
namespace EffectState {
inline constexpr const char* play = "Play";
inline constexpr const char* stop = "Stop";
}  // namespace EffectState
