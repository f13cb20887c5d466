/*
 * Chooses the starting language by searching the language table's values for the current region
 * and keeping the matching entry's key, or 0 if there is none.
 */
#include "data/records/game_setting_gz.h"

#include <algorithm>

#include "data/config/data_config.h"
#include "data/resources/rescoures_manager.h"
#include "engine/text/localisation.h"

void GameSettingGZ::SetInitLanguage() {
    const auto& languages = RescouresManager::GetConfig<DataConfig>()->languageDic;
    const std::string& region = engine::Words().CurrentRegion();
    const auto spoken = std::ranges::find_if(languages, [&](const auto& entry) { return entry.second == region; });
    languageState = spoken != languages.end() ? spoken->first : 0;
}
