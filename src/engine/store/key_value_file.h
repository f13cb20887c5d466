#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/files.h"
#include "engine/store/saved_file.h"

namespace engine {

/// Values by key, in one JSON file with a version, and a copy of it in `<path>.bak`: what the game keeps of a player.
/// Only damage sets a file aside, as `<path>.kept-N`: a file whose content cannot be used, one that is no regular
/// file, or one that holds more, or more deeply nested, values than `kMostSavedBytes`, `kMostSavedValues` and
/// `kMostSavedDepth` allow. A record that cannot be used costs that record alone. A file that cannot be opened or
/// read for another reason, or that a newer version of the game wrote, is left as it is and never written over.
/// Nothing that has not been read, or could not be kept aside before it changes, is replaced: where that would be
/// needed, the values are not saved while this lives, and `Unsaved` says why. A file that is a link is written where
/// the link leads. One copy of the game at a time saves into a folder; it holds `<path>.lock` for as long as this
/// lives, and takes it again where the lock file was taken away. Failures are logged, not thrown.
class KeyValueFile {
public:
    using Values = nlohmann::ordered_json;
    using Record = SavedRecord;

    /// Whether a save reached the disk, and if not, whether the folder or the values stood in the way. A save whose
    /// copy could not be written is saved.
    enum class Outcome { Saved, FolderFailed, ValuesFailed };

    /// Reads the file, or else its copy, or else starts empty. An empty `filePath` is no file: nothing is read or
    /// saved. `check` judges each record that a file holds, and sets it right where it can. A file that lacks a record
    /// which its copy holds, holds it in a form that cannot be used, or holds a sub-key without its record, is damaged
    /// when the copy can take its place; otherwise the file is kept aside, the record or sub-key is left out, and the
    /// record is the game's to start afresh. Any key that is not the game's own is kept as it was read, as long as the
    /// game's own values have room to grow.
    KeyValueFile(std::string filePath, int currentVersion, std::vector<Record> records, const RecordCheck& check);

    const Values& Get() const { return values; }
    /// The keys that `change` sets reach the disk together or not at all, before this returns.
    Outcome Save(const std::function<void(Values&)>& change);
    /// Keeps the values as they stand under a new name, and gives that name. If that fails, it gives nothing, and
    /// nothing is saved from then on, since the values are about to change.
    std::string SetCopyAside();
    /// Why the values are not saved, or nothing.
    const std::string& Unsaved() const { return unsaved; }

private:
    using State = SavedFile::State;

    /// Makes the folder, which a save would make anyway, and takes its lock; clears away drafts that a killed copy
    /// left behind.
    void TakeLock();
    /// Goes on from a good file, and puts its copy right.
    void GoOnFrom(SavedFile& main, const SavedFile& copy);
    /// Goes on from the copy, or afresh, where the file is not good.
    void GoOnWithout(const SavedFile& main, SavedFile& copy);
    /// Takes the file's values; keeps the file aside first if they differ from it.
    void Adopt(SavedFile& file, const std::string& name);
    /// Sets a file that is not good aside, or leaves it as it is, and stops saving where nothing may replace it. Gives
    /// what became of it, to follow the file's name in a message.
    std::string SetAside(const SavedFile& file, const std::string& name);
    /// Moves the file to a kept name. Gives what became of it, to follow the file's name in a message.
    std::string MoveAside(const std::string& name);
    /// Keeps `text` under the next free name, unless the last one kept holds it already. Gives the name, or throws.
    std::string KeepCopy(const std::string& text) const;
    /// Takes the lock again where its file was taken away. Throws if it cannot, and saves nothing from then on.
    void KeepHoldingLock();
    /// Writes the file where its name leads: through a link, to the file that the player keeps elsewhere.
    void Write(const std::string& name, const std::string& text);
    void RemoveLeftoverDrafts() const;
    void StopSaving(std::string why);
    /// Tells a message that this has not told yet.
    void TellOnce(const std::string& message);

    std::string BackupPath() const { return path + ".bak"; }
    std::string LockPath() const { return path + ".lock"; }
    std::string KeptPath(int number) const;
    /// What lies in the file's folder.
    std::vector<std::filesystem::path> NamesBeside() const;
    /// The number of a kept file, if `name` is one's.
    std::optional<int> KeptNumber(std::string_view name) const;
    /// The highest number of a kept file, or 0.
    int LastKept() const;

    std::string path;
    SaveRules rules;
    Values values;
    std::optional<FileLock> lock;
    /// Why the values are not saved while this lives, if they are not.
    std::string unsaved;
    /// The copy could not be read, and is left as it is.
    bool isCopyLeft = false;
    std::set<std::string> told;
};

}  // namespace engine
