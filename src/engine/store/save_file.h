#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

/// Values by key, in one JSON file with a version, and a copy of it in `<path>.bak`.
/// A file that cannot be read is moved aside and never overwritten; so is one that is no regular file, or that holds
/// more or deeper values than `kMostSavedBytes` and `kMostSavedDepth` allow. Failures are logged, not thrown.
class SaveFile {
public:
    using Values = nlohmann::ordered_json;

    /// Reads the file, or else its copy, or else starts empty. `check` throws for values that the game cannot use.
    SaveFile(std::string filePath, int currentVersion, const std::function<void(const Values&)>& check);

    const Values& Get() const { return values; }
    /// The keys that `change` sets reach the disk together or not at all, before this returns. False if they did not.
    bool Save(const std::function<void(Values&)>& change);
    /// Keeps the values as they stand under a new name, and gives that name; empty if that failed.
    std::string SetCopyAside() const;

private:
    /// What is wrong with the file, or nothing once it has been read into `values`.
    std::string Read(const std::string& file, const std::function<void(const Values&)>& check);
    /// Says what became of the file.
    std::string MoveAside(const std::string& file);
    std::string BackupPath() const { return path + ".bak"; }
    std::string FreeName() const;

    std::string path;
    int version;
    Values values;
    /// An unreadable file is still in the way.
    bool blocked = false;
};

}  // namespace engine
