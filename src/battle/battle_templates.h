#pragma once

/// Puts everything that a battle can spawn in the store, under its spawn key.
void RegisterBattleTemplates();
