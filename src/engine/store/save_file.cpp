#include "engine/store/save_file.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/store/files.h"

namespace engine {

namespace {

constexpr const char* kVersionKey = "version";

bool Exists(const std::string& file) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

}  // namespace

SaveFile::SaveFile(std::string filePath, int currentVersion, const std::function<void(const Values&)>& check)
    : path(std::move(filePath)), version(currentVersion), values{{kVersionKey, version}} {
    const bool hasFile = Exists(path);
    const bool hasBackup = Exists(BackupPath());
    if (!hasFile && !hasBackup) return;
    const std::string fault = hasFile ? Read(path, check) : "it is missing";
    if (fault.empty()) return;

    std::string report = fmt::format("Cannot read {} ({}){}; ", path, fault, hasFile ? MoveAside(path) : "");
    if (!hasBackup) {
        report += "there is no copy of it, so the game starts afresh.";
    } else if (const std::string backupFault = Read(BackupPath(), check); !backupFault.empty()) {
        report += fmt::format("nor its copy ({}){}; the game starts afresh.", backupFault, MoveAside(BackupPath()));
    } else {
        report += "the game goes on from the last good copy.";
        if (!blocked) Save([](Values&) {});
    }
    console::Error(report);
}

std::string SaveFile::Read(const std::string& file, const std::function<void(const Values&)>& check) {
    try {
        Values read = Values::parse(ReadFile(file));
        if (!read.contains(kVersionKey) || !read[kVersionKey].is_number_unsigned()) return "it has no version";
        if (read[kVersionKey] > version) return "a newer version of the game wrote it";
        check(read);
        values = std::move(read);
        values[kVersionKey] = version;
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

std::string SaveFile::FreeName() const {
    for (int number = 1;; ++number) {
        if (std::string name = fmt::format("{}.kept-{}", path, number); !Exists(name)) return name;
    }
}

std::string SaveFile::MoveAside(const std::string& file) {
    const std::string name = FreeName();
    std::error_code failure;
    std::filesystem::rename(file, name, failure);
    if (!failure) return ", which is kept as " + name;
    blocked = true;
    return ", which cannot be moved aside: " + failure.message();
}

std::string SaveFile::SetCopyAside() const {
    try {
        std::string name = FreeName();
        WriteFileAtomically(name, values.dump(1));
        return name;
    } catch (const std::system_error&) {
        return {};
    }
}

void SaveFile::Save(const std::function<void(Values&)>& change) {
    change(values);
    try {
        if (blocked) throw std::runtime_error("an unreadable save is in the way at " + path);
        const std::string text = values.dump(1);
        std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
        WriteFileAtomically(path, text);
        WriteFileAtomically(BackupPath(), text);
    } catch (const std::runtime_error& error) {
        console::Error(fmt::format("Saving failed: {}", error.what()));
    }
}

}  // namespace engine
