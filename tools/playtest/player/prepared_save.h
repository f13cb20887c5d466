#pragma once

class GameDriver;

/// A player's progress, made up so that a command can start from it without playing there.
struct PreparedSave {
    /// How much of the shop, the achievements, the boosts and the heroes' ranks the player has, from 0 to 1.
    /// With none the player is new, and has yet to see the tutorials.
    float progress = 0;
    /// Where the run stands, with a band of all eight weapon kinds; 0 for no run.
    int level = 0;
    /// How many of those weapon kinds, in their order, are in the band.
    int bandSize = 8;
    int difficulty = 1;
    /// The heroes have more health than any battle takes, whatever the tables say.
    bool isHardy = false;
    bool knowsTutorials = true;
};

/// Replaces the save in the game's data folder, and starts the game on it.
void StartFrom(GameDriver& game, const PreparedSave& save);
