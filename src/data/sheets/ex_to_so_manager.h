#pragma once

#include "data/config/enemy_config.h"
#include "data/config/lv_config.h"
#include "data/config/teammate_config.h"
#include "data/sheets/enemy_config_ex.h"
#include "data/sheets/hero_config_ex.h"
#include "data/sheets/lv_config_ex.h"

/// Fills three tables from the designers' sheets. It runs during the build; the game reads only the tables.
struct ExToSoManager {
    /// Each replaces its table's rows, and throws a `FieldError` for a line that has no place there.
    void ConvertLevels();
    void ConvertEnemies();
    void ConvertHeroes();

    LvConfig lv;
    Android_Duskvale_LvConfigEx_Sheet lvConfigEx;
    EnemyConfig enemy;
    Android_Duskvale_EnemyConfigEx_Sheet enemyConfigEx;
    TeammateConfig teammateConfig;
    Android_Duskvale_HeroConfigEx_Sheet heroConfigEx;
};
