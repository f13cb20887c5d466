/*
 * Loads a JSON save when constructed, falls back on its `.bak` copy, and writes both again on each
 * save. The constructor judges a file through `Read`, which replaces `values` only when it finds
 * nothing wrong and otherwise returns the fault as text for the log. A rejected file goes to
 * `MoveAside`; if the rename fails, `blocked` keeps later saves from writing over it. `MakeRoom`
 * may drop keys that are not the game's own, and `trimmed` then has the constructor save at once.
 */
#include "engine/store/save_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/excerpt.h"
#include "engine/store/files.h"
#include "engine/store/saved_text.h"

namespace engine {

namespace {

constexpr const char* kVersionKey = "version";

/// How much the game's own values must be able to grow by, once a file has been read, and still be written back.
/// Far more than they can: written in full, with every record at its fullest, they take less than 8 KiB.
constexpr std::size_t kRoomToGrow = std::size_t{64} << 10;
/// The same in values: a fresh save holds about 200, and a full band with every difficulty and level adds fewer than
/// 200 more.
constexpr std::size_t kValuesToGrow = 5'000;

// Does not follow links, so a link that leads nowhere still counts as present: it is not taken for
// a missing save, and `FreeName` does not hand out its name.
bool Exists(const std::string& file) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

// The outermost value counts too, while keys do not: `{"version": 1, "a": [2, 3]}` has depth 2 and
// count 5.
struct Extent {
    int depth = 0;
    std::size_t count = 0;
};

/// Found without recursion, so that nothing else has to recurse over values any deeper than this allows.
Extent ExtentOf(const SaveFile::Values& values) {
    Extent extent;
    std::vector<std::pair<const SaveFile::Values*, int>> open{{&values, 0}};
    while (!open.empty()) {
        // Copied, not referenced, since `pop_back` and `emplace_back` would invalidate a reference
        // into the vector.
        const auto [value, depth] = open.back();
        open.pop_back();
        ++extent.count;
        if (!value->is_structured()) continue;
        extent.depth = std::max(extent.depth, depth + 1);
        for (const SaveFile::Values& inner : *value) open.emplace_back(&inner, depth + 1);
    }
    return extent;
}

/// The text that the file will hold. Values too deep, too many or too large to read back are refused, so that no save
/// is ever written that the next start would have to set aside.
std::string TextOf(const SaveFile::Values& values) {
    // Measured before `dump`, which recurses over nested values.
    const Extent extent = ExtentOf(values);
    if (extent.depth > kMostSavedDepth) {
        throw std::runtime_error(fmt::format("the values nest more than {} deep", kMostSavedDepth));
    }
    if (extent.count > kMostSavedValues) {
        throw std::runtime_error(fmt::format("there are more than {} values", kMostSavedValues));
    }
    std::string text = values.dump(1);
    if (text.size() > kMostSavedBytes) {
        throw std::runtime_error(fmt::format("the values take more than {} bytes", kMostSavedBytes));
    }
    return text;
}

/// The outermost keys of a file, or none if it cannot be read.
std::vector<std::string> KeysOf(const std::string& file) {
    try {
        return CheckBounds(ReadSavedText(file), nlohmann::json::input_format_t::json);
    } catch (const std::exception&) {
        // A copy that cannot be read says nothing about the file, so no key counts as held by it.
        return {};
    }
}

}  // namespace

SaveFile::SaveFile(std::string filePath, int currentVersion, std::vector<std::string> ownKeys,
                   const std::function<void(const Values&)>& check)
    : path(std::move(filePath)), version(currentVersion), ownKeys(std::move(ownKeys)), values{{kVersionKey, version}} {
    const bool hasFile = Exists(path);
    const bool hasBackup = Exists(BackupPath());
    // A first start writes nothing; the files appear with the first save.
    if (!hasFile && !hasBackup) return;
    const std::string fault =
        hasFile ? Read(path, hasBackup ? KeysOf(BackupPath()) : std::vector<std::string>{}, check) : "it is missing";
    if (fault.empty()) {
        if (trimmed) Save([](Values&) {});
        return;
    }

    // The file is moved before its copy is read, so that its name is free for the save below.
    std::string report = fmt::format("Cannot read {} ({}){}; ", path, fault, hasFile ? MoveAside(path) : "");
    if (!hasBackup) {
        // The copy is read with no keys to compare against, as there is nothing further to fall
        // back on. If it fails too, `values` still holds the version alone.
        report += "there is no copy of it, so the game starts afresh.";
    } else if (const std::string backupFault = Read(BackupPath(), {}, check); !backupFault.empty()) {
        report += fmt::format("nor its copy ({}){}; the game starts afresh.", backupFault, MoveAside(BackupPath()));
    } else {
        report += "the game goes on from the last good copy.";
        if (!blocked) Save([](Values&) {});
    }
    console::Error(report);
}

std::string SaveFile::Read(const std::string& file, const std::vector<std::string>& copyKeys,
                           const std::function<void(const Values&)>& check) {
    try {
        const std::string text = ReadSavedText(file);
        CheckBounds(text, nlohmann::json::input_format_t::json);
        Values read = ParseOrdered(text);
        const auto saved = read.is_object() ? read.find(kVersionKey) : read.end();
        if (saved == read.end() || !saved->is_number_unsigned()) return "it has no version";
        // Compared in 64 bits: narrowed to a 32-bit `int`, a version of 4294967297 would become 1
        // and pass.
        if (saved->get<std::uint64_t>() > static_cast<std::uint64_t>(version)) {
            return "a newer version of the game wrote it";
        }
        check(read);
        for (const std::string& key : ownKeys) {
            if (!read.contains(key) && std::ranges::count(copyKeys, key) > 0) {
                return fmt::format("it lacks \"{}\", which its copy holds", key);
            }
        }
        // Comes after the other checks, so that a file rejected by them is not also written out
        // under a kept name.
        if (std::string fault = MakeRoom(read, file, text); !fault.empty()) return fault;
        values = std::move(read);
        // A file from an older version takes the current number from its next save on.
        values[kVersionKey] = version;
        return {};
    } catch (const nlohmann::json::exception& error) {
        // The library's messages can quote the file's content, hence the limit on length.
        return Excerpt(error.what(), 200);
    } catch (const std::exception& error) {
        return error.what();
    }
}

bool SaveFile::IsOwn(const std::string& key) const {
    return key == kVersionKey || std::ranges::count(ownKeys, key) > 0;
}

std::string SaveFile::MakeRoom(Values& read, const std::string& file, const std::string& text) {
    constexpr std::size_t bytesRoom = kMostSavedBytes - kRoomToGrow;
    constexpr std::size_t valuesRoom = kMostSavedValues - kValuesToGrow;
    std::size_t size = read.dump(1).size();
    std::size_t count = ExtentOf(read).count;
    if (size <= bytesRoom && count <= valuesRoom) return {};

    // Alone, a member is written between "{\n" and "\n}"; among others, it follows ",\n".
    std::unordered_set<std::string> left;
    for (auto member = read.end(); (size > bytesRoom || count > valuesRoom) && member != read.begin();) {
        --member;
        if (IsOwn(member.key())) continue;
        // `{"a": 1}` alone takes 11 bytes at this indent; less 2, that is the 9 it takes after
        // another member. `std::min` keeps the unsigned totals from wrapping below zero.
        size -= std::min(size, Values{{member.key(), member.value()}}.dump(1).size() - 2);
        count -= std::min(count, ExtentOf(member.value()).count);
        left.insert(member.key());
    }
    Values kept = Values::object();
    for (auto& [key, value] : read.get_ref<Values::object_t&>()) {
        // Appends to the underlying vector, because the map's own `emplace` searches the earlier
        // keys at each insertion.
        if (!left.contains(key)) kept.get_ref<Values::object_t&>().Container::emplace_back(key, std::move(value));
    }
    // Measured afresh, since the game's own keys are not dropped and may be too large by
    // themselves. The values have been moved out of `read` by now, so the caller must discard it
    // on a fault.
    if (kept.dump(1).size() > bytesRoom || ExtentOf(kept).count > valuesRoom) {
        return fmt::format("written back, it would leave the game's own values less than {} bytes or {} values to grow",
                           kRoomToGrow, kValuesToGrow);
    }
    // The text is kept before any key is given up; if it cannot be written, the file is rejected
    // instead.
    const std::string name = FreeName();
    try {
        WriteNewFile(name, text);
    } catch (const std::runtime_error& error) {
        return fmt::format("it leaves the game's own values too little room, and cannot be kept: {}", error.what());
    }
    std::vector<std::string> shown;
    for (const std::string& key : left) shown.push_back('"' + Excerpt(key) + '"');
    std::ranges::sort(shown);
    console::Error(
        fmt::format("{} leaves the game's own values too little room to grow; it is kept as {}, and the game goes on "
                    "without {}: {}.",
                    file, name, left.size() == 1 ? "the key" : fmt::format("{} keys", left.size()),
                    Excerpt(fmt::format("{}", fmt::join(shown, ", ")), 200)));
    read = std::move(kept);
    trimmed = true;
    return {};
}

std::string SaveFile::FreeName() const {
    // Takes the first gap: with `.kept-1` and `.kept-3` present, it gives `.kept-2`.
    for (int number = 1;; ++number) {
        if (std::string name = fmt::format("{}.kept-{}", path, number); !Exists(name)) return name;
    }
}

// The kept name builds on `path` for the copy as well, so a bad file and a bad copy can become
// `.kept-1` and `.kept-2`.
std::string SaveFile::MoveAside(const std::string& file) {
    const std::string name = FreeName();
    std::error_code failure;
    std::filesystem::rename(file, name, failure);
    if (!failure) return ", which is kept as " + name;
    // Not cleared again, so each later save by this object fails.
    blocked = true;
    return ", which cannot be moved aside: " + failure.message();
}

std::string SaveFile::SetCopyAside() const {
    try {
        std::string name = FreeName();
        // Written from memory, so it includes changes that a failed save did not get to disk.
        WriteNewFile(name, TextOf(values));
        return name;
    } catch (const std::runtime_error&) {
        return {};
    }
}

SaveFile::Outcome SaveFile::Save(const std::function<void(Values&)>& change) {
    // The change stays in `values` even if writing fails, and the next save tries to write it
    // again.
    change(values);
    std::string text;
    try {
        text = TextOf(values);
    } catch (const std::runtime_error& error) {
        console::Error(fmt::format("Saving failed: {}", error.what()));
        return Outcome::ValuesFailed;
    }
    try {
        if (blocked) throw std::runtime_error("an unreadable save is in the way at " + path);
        // A bare file name has an empty parent path; `absolute` gives it a real folder to create.
        std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
        // The copy comes second, so it still holds the previous save while the file is being
        // replaced.
        WriteFileAtomically(path, text);
        WriteFileAtomically(BackupPath(), text);
        return Outcome::Saved;
    } catch (const std::runtime_error& error) {
        console::Error(fmt::format("Saving failed: {}", error.what()));
        return Outcome::FolderFailed;
    }
}

}  // namespace engine
