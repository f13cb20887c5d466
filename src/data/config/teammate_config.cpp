/*
 * Refills both indexes in one walk of `dic`; of rows sharing `thisName`, the last wins.
 */
#include "data/config/teammate_config.h"

void TeammateConfig::Reindex() {
    dicNameTeam.clear();
    dicLv.clear();
    for (const auto& [kind, levels] : dic) {
        for (const auto& [lv, row] : levels) {
            dicNameTeam[row.thisName] = &row;
            dicLv[lv].push_back(&row);
        }
    }
}
