#pragma once

class GameDriver;

/// In the preparation scene: takes the best boost on offer, spends its coins if it `shops`, and starts the battle.
void PrepareForBattle(GameDriver& game, bool shops);
