#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/files.h"

namespace engine {

/// Values by key, in one JSON file with a version, and a copy of it in `<path>.bak`: what the game keeps of a player.
/// Only damage sets a file aside, as `<path>.kept-N`: a file whose content cannot be used, one that is no regular
/// file, or one that holds more, or more deeply nested, values than `kMostSavedBytes`, `kMostSavedValues` and
/// `kMostSavedDepth` allow. A file that cannot be opened or read for another reason is left as it is and never
/// written over. Nothing that has not been read, or could not be kept aside before it changes, is replaced: where
/// that would be needed, the values are not saved while this lives, and `Unsaved` says why. One copy of the game at a
/// time saves into a folder; it holds `<path>.lock` for as long as this lives. Failures are logged, not thrown.
class KeyValueFile {
public:
    using Values = nlohmann::ordered_json;

    /// A key of the game's own, written and, once written, never taken away; with the keys that are written with it
    /// and only with it.
    struct Record {
        std::string key;
        std::vector<std::string> subKeys;
    };

    /// Whether a save reached the disk, and if not, whether the folder or the values stood in the way.
    enum class Outcome { Saved, FolderFailed, ValuesFailed };

    /// Reads the file, or else its copy, or else starts empty. An empty `filePath` is no file: nothing is read or
    /// saved. `check` throws for values that the game cannot use. A file that lacks a record which its copy holds,
    /// or that holds a sub-key without its record, is damaged when the copy can take its place; otherwise the file is
    /// kept aside, the sub-key is dropped, and the missing record is the game's to start afresh. Any key that is not
    /// the game's own is kept as it was read, as long as the game's own values have room to grow.
    KeyValueFile(std::string filePath, int currentVersion, std::vector<Record> records,
                 const std::function<void(const Values&)>& check);

    const Values& Get() const { return values; }
    /// The keys that `change` sets reach the disk together or not at all, before this returns.
    Outcome Save(const std::function<void(Values&)>& change);
    /// Keeps the values as they stand under a new name, and gives that name. If that fails, it gives nothing, and
    /// nothing is saved from then on, since the values are about to change.
    std::string SetCopyAside();
    /// Why the values are not saved, or nothing.
    const std::string& Unsaved() const { return unsaved; }

private:
    enum class State { Missing, Unreadable, Damaged, Good };
    struct Reading;

    /// Reads a file whole. `copy` is the other file's reading, if it can be the measure of this one: it was read whole,
    /// and nothing had to be left out of it.
    Reading Read(const std::string& file, const Reading* copy, const std::function<void(const Values&)>& check) const;
    /// Leaves out the keys that are not the game's own, last first, until the game's values have room to grow. Gives
    /// the keys left out.
    std::vector<std::string> MakeRoom(Values& read) const;
    bool IsOwn(const std::string& key) const;
    /// Takes `reading` as the values; keeps the file aside first if they differ from it. Gives what became of it.
    std::string Adopt(Reading& reading, const std::string& file);
    /// Says what became of the file.
    std::string MoveAside(const std::string& file);
    /// Keeps `text` under the next free name, unless the last one kept holds it already. Gives the name, or throws.
    std::string KeepCopy(const std::string& text) const;
    void RemoveLeftoverDrafts() const;
    void StopSaving(std::string why);
    std::string BackupPath() const { return path + ".bak"; }
    std::string KeptPath(int number) const;
    /// What lies in the file's folder.
    std::vector<std::filesystem::path> NamesBeside() const;
    /// The number of a kept file, if `name` is one's.
    std::optional<int> KeptNumber(std::string_view name) const;
    /// The highest number of a kept file, or 0.
    int LastKept() const;

    std::string path;
    int version;
    std::vector<Record> records;
    Values values;
    std::optional<FileLock> lock;
    /// Why the values are not saved while this lives, if they are not.
    std::string unsaved;
    /// The copy could not be read, and is left as it is.
    bool isCopyLeft = false;
};

}  // namespace engine
