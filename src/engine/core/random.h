#pragma once

#include <cstdint>

#include "engine/core/world.h"

namespace engine {

/// Seeded random numbers that are the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    /// `from` is included and `to` is not; equal bounds give `from`.
    int Range(int from, int to);
    /// Both bounds are included.
    float Range(float from, float to) { return from + (to - from) * Value(); }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The numbers that the game's rules draw. What is only looked at brings a `Random` of its own.
inline Random& Rng() {
    return WorldState<Random>();
}

}  // namespace engine
