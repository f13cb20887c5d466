#pragma once

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/gamedata/names.h"
#include "data/records/all_game_gz.h"
#include "data/records/game_setting_gz.h"
#include "data/records/this_game_gz.h"

/// The saved form of the records. `save` is the JSON object that holds the seven save keys; other keys are left alone.
/// Rows are saved by their table key, so a save follows the tables: new rows get fresh entries, and entries whose row
/// has gone are dropped.
namespace RecordJson {

/// The save keys of each record: its main key first, then the keys that are written with it and only with it, in the
/// order of writing. Reading, writing and the save file's checks all go by these lists.
inline constexpr std::array<std::string_view, 1> kSettingsKeys{GameData::SaveGameSetting};
inline constexpr std::array<std::string_view, 3> kProgressKeys{GameData::SaveAllGameGZ, GameData::SaveAllGameGZShopDic,
                                                               GameData::SaveAllGameGZAchievementDic};
inline constexpr std::array<std::string_view, 3> kRunKeys{GameData::SaveThisGameGZ, GameData::SaveThisGameGZList,
                                                          GameData::SaveThisGameGZDic};
/// In the order in which the records are read.
inline constexpr std::array<std::span<const std::string_view>, 3> kRecords{kSettingsKeys, kProgressKeys, kRunKeys};

/// A value has the wrong type, or the record has a shape that the game cannot have written: a field or a sub-key is
/// missing. The message says where.
struct DamagedRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The run is well formed, but these tables cannot play it.
struct UnplayableRun : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Each sets its record's main key and sub-keys.
void Write(nlohmann::ordered_json& save, const GameSettingGZ& settings);
void Write(nlohmann::ordered_json& save, const AllGameGZ& progress);
void Write(nlohmann::ordered_json& save, const ThisGameGZ& run);

/// Each gives nothing when its main key is absent, and throws `DamagedRecord` for a value of the wrong type or a shape
/// that the game cannot have written. What the record does not know is left out, a count out of range is brought to
/// the nearer end, and a setting out of range takes its default; each such change, which the next write will hold,
/// is told in a phrase appended to `repairs`, and a read that throws appends none.
std::optional<GameSettingGZ> ReadSettings(const nlohmann::ordered_json& save,
                                          std::vector<std::string>* repairs = nullptr);
std::optional<AllGameGZ> ReadProgress(const nlohmann::ordered_json& save, std::vector<std::string>* repairs = nullptr);
/// Also throws `UnplayableRun`.
std::optional<ThisGameGZ> ReadRun(const nlohmann::ordered_json& save, std::vector<std::string>* repairs = nullptr);

}  // namespace RecordJson
