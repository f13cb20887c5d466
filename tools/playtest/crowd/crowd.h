#pragma once

class GameDriver;

/// The benchmark: times the survival battle with this many enemies on a large map, and prints the figures.
void TimeCrowd(GameDriver& game, int enemies);
