#pragma once

#include <cstdint>

class GameDriver;

struct MonkeyOptions {
    std::uint64_t seed = 1;
    int frames = 50000;
};

/// Plays at random from one save after another, checks the invariants after every frame, and prints how often it came
/// to each scene and window. Throws at a fault, and when a long run has missed a scene.
void LetMonkeyPlay(GameDriver& game, const MonkeyOptions& options);
