#pragma once

#include <string>

#include "engine/core/math.h"

class GameDriver;

struct TourOptions {
    std::string folder;
    std::string language = "en";
    /// Of the window; one smaller than a window can be is enlarged to that.
    engine::Vec2i size{1280, 720};
};

/// Walks through every scene and window that a player can reach, and saves a picture of each. Faults of layout go
/// into the game's errors. Throws when it is stuck.
void TakeTour(GameDriver& game, const TourOptions& options);
