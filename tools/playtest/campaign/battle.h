#pragma once

#include "engine/core/random.h"

class GameDriver;

struct BattleReport {
    int level = 0;
    int difficulty = 0;
    bool survival = false;
    bool won = false;
    /// Until the window of the outcome, without the time spent on tutorials.
    float seconds = 0;
    /// Both as gained in this battle.
    int kills = 0;
    int money = 0;
};

/// Plays the battle that is being entered, and leaves it for the next level, the ending or another try.
/// An `idle` player reads the tutorials and never touches the joystick.
BattleReport PlayBattle(GameDriver& game, engine::Random& random, bool idle);
