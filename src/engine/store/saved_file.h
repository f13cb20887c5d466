#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// The key of the version of the game that wrote a saved file, beside the records.
inline constexpr const char* kSavedVersionKey = "version";

/// A key of the game's own in a saved file, written and, once written, never taken away; with the keys that are
/// written with it and only with it.
struct SavedRecord {
    std::string key;
    std::vector<std::string> subKeys;
};

/// Judges one record of what a file holds: throws for a record that cannot be used. Where the game would write the
/// record otherwise than it stands (fields left out, values brought into range), it sets the record's keys in `values`
/// as the game writes them, and gives what it changed, so that the file is kept before it is written over.
using RecordCheck = std::function<std::vector<std::string>(nlohmann::ordered_json& values, const SavedRecord&)>;

/// What a saved file was found to hold, first by its name and then by its content.
struct SavedFile {
    enum class State {
        Missing,
        /// It is there, but could not be opened or read: another user's, or a disk that failed. It is no damage.
        Unreadable,
        /// A newer version of the game wrote it, which this one cannot judge.
        Newer,
        /// What it holds cannot be used, or it is no regular file.
        Damaged,
        Good,
    };

    State state = State::Missing;
    /// What stands in the way, unless the state is good.
    std::string fault;
    /// The file as it was read.
    std::string text;
    nlohmann::ordered_json values;
    /// What differs between the values and the text, which is therefore to be kept aside before it is written over.
    std::vector<std::string> changes;
    /// Keys or records had to be left out: the file is no measure of which records the other file should hold.
    bool isRepaired = false;
    /// Other names lead to the same file, which a save, written under a new name, no longer shares with them.
    bool hasOtherLinks = false;

    bool IsMeasure() const { return state == State::Good && !isRepaired; }
};

/// How the content of a saved file is judged.
struct SaveRules {
    int version = 0;
    std::vector<SavedRecord> records;
    RecordCheck check;

    /// Whether the key is the version's or a record's.
    bool IsOwn(const std::string& key) const;
};

/// Reads the file at `path`, links followed, into its text: missing, unreadable, damaged by what lies there (no
/// regular file, a link to nothing, too large), or read, to be judged.
SavedFile ReadSavedFile(const std::string& path);

/// Judges what a file that was read holds, and so sets its state, values and changes. `copy` is the other file, if it
/// can be the measure of this one: a record that the copy holds and this file lacks, or holds in a form that cannot be
/// used, makes this file damaged. Without a measure, such a record is left out and the file still serves. Keys that are
/// not the game's own give way, last first, where the game's values would have too little room to grow.
void JudgeSavedFile(SavedFile& file, const SavedFile* copy, const SaveRules& rules);

/// The text that a file of these values holds. Values too deep, too many or too large to read back are refused, by
/// the bounds that a read applies, so that no save is written that the next start would have to set aside.
std::string SavedTextOf(const nlohmann::ordered_json& values);

}  // namespace engine
