#include <fmt/core.h>

#include "battle/spawn/record_factories.h"
#include "data/gamedata/game_data.h"
#include "data/records/record_json.h"
#include "engine/core/console.h"
#include "engine/store/save_file.h"
#include "engine/text/localisation.h"
#include "flow/game/game_manager.h"
#include "framework/audio/audio_system.h"
#include "framework/save/save_system.h"
#include "framework/ui/ui_system.h"

using Values = engine::SaveFile::Values;

namespace {

constexpr int kSaveVersion = 1;

/// Throws if a record is damaged. A run that is merely out of date does not cost the player the whole file.
void CheckRecords(const Values& values) {
    RecordJson::ReadSettings(values);
    RecordJson::ReadProgress(values);
    try {
        RecordJson::ReadRun(values);
    } catch (const RecordJson::UnplayableRun&) {
        return;
    }
}

const std::string& DataFolder() {
    return engine::World::Current().Settings().dataFolder;
}

}  // namespace

// The settings come first because every sound reads them, and the run last because it starts at the highest open
// difficulty.
void GameManager::LoadRecords() {
    const std::string path = DataFolder() + "/save.json";
    std::vector<std::string> keys;
    for (const std::string_view key :
         {GameData::SaveGameSetting, GameData::SaveAllGameGZ, GameData::SaveAllGameGZShopDic,
          GameData::SaveAllGameGZAchievementDic, GameData::SaveThisGameGZ, GameData::SaveThisGameGZList,
          GameData::SaveThisGameGZDic}) {
        keys.emplace_back(key);
    }
    saveFile = std::make_shared<engine::SaveFile>(path, kSaveVersion, std::move(keys), CheckRecords);

    if (const auto saved = RecordJson::ReadSettings(saveFile->Get())) {
        gameSettingGz = *saved;
    } else {
        gameSettingGz = {};
        gameSettingGz.SetInitLanguage();
        SaveGameSetting();
    }
    VelkFrame::AudioSystem::UpdateBgm();
    SetLanguage();

    if (auto saved = RecordJson::ReadProgress(saveFile->Get())) {
        allGameGz = std::move(*saved);
    } else {
        allGameGz = InstanceManager::InsAllGameGz();
        SaveRecords(allGameGz);
    }
    LoadRun();
}

void GameManager::LoadRun() {
    try {
        if (auto saved = RecordJson::ReadRun(saveFile->Get())) {
            thisGameGZ = std::move(*saved);
            return;
        }
    } catch (const RecordJson::UnplayableRun& reason) {
        const std::string copy = saveFile->SetCopyAside();
        engine::console::Error(fmt::format("The saved run cannot be played ({}) and gives way to a new one; {}.",
                                           reason.what(),
                                           copy.empty() ? "no copy could be kept" : "the old save is kept as " + copy));
    }
    thisGameGZ = InstanceManager::InsNewThisGameGZ();
    SaveRecords(thisGameGZ);
}

void GameManager::SaveGame() {
    SaveRecords(allGameGz, thisGameGZ);
}

void GameManager::SaveRunOver() {
    AllGameGZ progress = allGameGz;
    progress.AddHistoryKillRank(thisGameGZ.killCountThisGame);
    SaveRecords(progress, InstanceManager::InsNewThisGameGZ());
}

void GameManager::SaveGameSetting() {
    SaveRecords(gameSettingGz);
}

// Once is enough: the log has every failure, and the player who plays on knows by then that nothing is kept. Only a
// failure of the folder sends the player there.
void GameManager::SaveRecords(const auto&... records) {
    using Outcome = engine::SaveFile::Outcome;
    const Outcome outcome = saveFile->Save([&](Values& values) { (RecordJson::Write(values, records), ...); });
    if (outcome == Outcome::Saved || isToldUnsaved) return;
    isToldUnsaved = true;
    VelkFrame::UISystem::AddTipsBottom(outcome == Outcome::FolderFailed
                                           ? fmt::format("{} {}", engine::Translate(GameData::saveFailed), DataFolder())
                                           : engine::Translate(GameData::saveTooLarge),
                                       GameData::saveFailedTipSecound);
}

void GameManager::Button_DelAllSave() {
    VelkFrame::SaveSystem::DeleteAll();
}
