#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Values by key, in one JSON file with a version, and a copy of it in `<path>.bak`.
/// A file that cannot be read is moved aside and never overwritten; so is one that is no regular file, or that holds
/// more, or more deeply nested, values than `kMostSavedBytes`, `kMostSavedValues` and `kMostSavedDepth` allow.
/// Failures are logged, not thrown.
class SaveFile {
public:
    using Values = nlohmann::ordered_json;

    /// Whether a save reached the disk, and if not, whether the folder or the values stood in the way.
    enum class Outcome { Saved, FolderFailed, ValuesFailed };

    /// Reads the file, or else its copy, or else starts empty. `check` throws for values that the game cannot use.
    /// `ownKeys` are the keys that the game writes and, once written, never takes away: a file that lacks one that
    /// its copy holds is damaged. Any other key is kept as it was read, as long as the game's own values have room.
    SaveFile(std::string filePath, int currentVersion, std::vector<std::string> ownKeys,
             const std::function<void(const Values&)>& check);

    const Values& Get() const { return values; }
    /// The keys that `change` sets reach the disk together or not at all, before this returns.
    Outcome Save(const std::function<void(Values&)>& change);
    /// Keeps the values as they stand under a new name, and gives that name; empty if that failed.
    std::string SetCopyAside() const;

private:
    /// What is wrong with the file, or nothing once it has been read into `values`. `copyKeys` are the outermost keys
    /// of the other file.
    std::string Read(const std::string& file, const std::vector<std::string>& copyKeys,
                     const std::function<void(const Values&)>& check);
    /// Leaves out the keys that are not the game's own, last first, until the game's values have room to grow. The
    /// file's `text` is kept aside first. Gives what is wrong, if that cannot be done.
    std::string MakeRoom(Values& read, const std::string& file, const std::string& text);
    bool IsOwn(const std::string& key) const;
    /// Says what became of the file.
    std::string MoveAside(const std::string& file);
    std::string BackupPath() const { return path + ".bak"; }
    std::string FreeName() const;

    std::string path;
    int version;
    std::vector<std::string> ownKeys;
    Values values;
    /// An unreadable file is still in the way.
    bool blocked = false;
    /// What was read differs from what the game will write, and is to be written at once.
    bool trimmed = false;
};

}  // namespace engine
