#pragma once

#include <iterator>

#include "engine/core/random.h"

/// The monkey's own random numbers, apart from the game's.
class Dice : public engine::Random {
public:
    using Random::Random;

    bool OneIn(int count) { return Range(0, count) == 0; }
    /// The list must not be empty.
    auto& Pick(auto& list) { return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))]; }
};
