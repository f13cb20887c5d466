#include "engine/store/save_file.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/console.h"
#include "engine/store/files.h"
#include "engine/store/saved_text.h"

namespace engine {

namespace {

constexpr const char* kVersionKey = "version";

bool Exists(const std::string& file) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

/// Found without recursion, so that nothing else has to recurse over values any deeper than this allows.
int NestingDepth(const SaveFile::Values& values) {
    int deepest = 0;
    std::vector<std::pair<const SaveFile::Values*, int>> open{{&values, 0}};
    while (!open.empty()) {
        const auto [value, depth] = open.back();
        open.pop_back();
        if (!value->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const SaveFile::Values& inner : *value) open.emplace_back(&inner, depth + 1);
    }
    return deepest;
}

/// The text that the file will hold. Values too deep or too large to read back are refused, so that no save is ever
/// written that the next start would have to set aside.
std::string TextOf(const SaveFile::Values& values) {
    if (NestingDepth(values) > kMostSavedDepth) {
        throw std::runtime_error(fmt::format("the values nest more than {} deep", kMostSavedDepth));
    }
    std::string text = values.dump(1);
    if (text.size() > kMostSavedBytes) {
        throw std::runtime_error(fmt::format("the values take more than {} bytes", kMostSavedBytes));
    }
    return text;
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
        const std::string text = ReadSavedText(file);
        CheckNesting(text, nlohmann::json::input_format_t::json);
        Values read = Values::parse(text);
        if (!read.contains(kVersionKey) || !read[kVersionKey].is_number_unsigned()) return "it has no version";
        if (read[kVersionKey] > version) return "a newer version of the game wrote it";
        check(read);
        TextOf(read);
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
        WriteFileAtomically(name, TextOf(values));
        return name;
    } catch (const std::runtime_error&) {
        return {};
    }
}

bool SaveFile::Save(const std::function<void(Values&)>& change) {
    change(values);
    try {
        if (blocked) throw std::runtime_error("an unreadable save is in the way at " + path);
        const std::string text = TextOf(values);
        std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
        WriteFileAtomically(path, text);
        WriteFileAtomically(BackupPath(), text);
        return true;
    } catch (const std::runtime_error& error) {
        console::Error(fmt::format("Saving failed: {}", error.what()));
        return false;
    }
}

}  // namespace engine
