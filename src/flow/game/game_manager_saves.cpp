#include <fmt/format.h>

#include "battle/spawn/record_factories.h"
#include "data/gamedata/game_data.h"
#include "data/records/record_json.h"
#include "engine/core/console.h"
#include "engine/core/excerpt.h"
#include "engine/store/key_value_file.h"
#include "engine/text/localisation.h"
#include "engine/text/rich_text.h"
#include "flow/game/game_manager.h"
#include "framework/audio/audio_system.h"
#include "framework/save/save_system.h"
#include "framework/ui/ui_system.h"

using Values = engine::KeyValueFile::Values;

namespace {

constexpr int kSaveVersion = 1;

/// Throws if the record cannot be used. Where reading it changes what the file holds, writes it back as it was read,
/// and gives what changed. A run that is merely out of date gives way to a new one once the records are read, and
/// costs the file nothing.
std::vector<std::string> CheckRecord(Values& values, const engine::SavedRecord& record) {
    std::vector<std::string> repairs;
    const auto setRight = [&](const auto& read) {
        if (!repairs.empty()) RecordJson::Write(values, *read);
    };
    if (record.key == RecordJson::kSettingsKeys.front()) {
        setRight(RecordJson::ReadSettings(values, &repairs));
    } else if (record.key == RecordJson::kProgressKeys.front()) {
        setRight(RecordJson::ReadProgress(values, &repairs));
    } else {
        try {
            setRight(RecordJson::ReadRun(values, &repairs));
        } catch (const RecordJson::UnplayableRun&) {
            return {};
        }
    }
    if (repairs.empty()) return {};
    return {fmt::format("needs changes: {}", engine::Excerpt(fmt::format("{}", fmt::join(repairs, ", ")), 300))};
}

const std::string& DataFolder() {
    return engine::World::Current().Settings().dataFolder;
}

}  // namespace

// The settings come first because every sound reads them, and the run last because it starts at the highest open
// difficulty.
void GameManager::LoadRecords() {
    // Without a folder, there is nowhere to save: certainly not wherever the game happens to be started.
    const std::string path = DataFolder().empty() ? "" : DataFolder() + "/save.json";
    std::vector<engine::KeyValueFile::Record> records;
    for (const auto keys : RecordJson::kRecords) {
        records.push_back({std::string(keys.front()), {keys.begin() + 1, keys.end()}});
    }
    saveFile = std::make_shared<engine::KeyValueFile>(path, kSaveVersion, std::move(records), CheckRecord);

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
        engine::console::Error(engine::Printable(fmt::format(
            "The saved run cannot be played ({}) and gives way to a new one; {}.", reason.what(),
            copy.empty() ? "the save is left as it is, and the game saves nothing while it runs: " + saveFile->Unsaved()
                         : "the old save is kept as " + copy)));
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
    using Outcome = engine::KeyValueFile::Outcome;
    const Outcome outcome = saveFile->Save([&](Values& values) { (RecordJson::Write(values, records), ...); });
    if (outcome == Outcome::Saved || isToldUnsaved) return;
    isToldUnsaved = true;
    std::string tip =
        engine::Translate(outcome == Outcome::FolderFailed ? GameData::saveFailed : GameData::saveTooLarge);
    // The folder's name is the player's, and is shown as it stands.
    if (outcome == Outcome::FolderFailed && !DataFolder().empty()) {
        tip += " " + engine::RichLiteral(engine::Printable(DataFolder()));
    }
    VelkFrame::UISystem::AddTipsBottom(tip, GameData::saveFailedTipSecound);
}

void GameManager::Button_DelAllSave() {
    VelkFrame::SaveSystem::DeleteAll();
}
