#include "engine/store/key_value_file.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/console.h"
#include "engine/core/excerpt.h"
#include "engine/store/saved_text.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr const char* kVersionKey = "version";

/// How much the game's own values should be able to grow by, once a file has been read, and still be written back:
/// keys that are not the game's own give way to that much. Far more than they can: written in full, with every record
/// at its fullest, they take less than 8 KiB and about 400 values.
constexpr std::size_t kRoomToGrow = std::size_t{64} << 10;
constexpr std::size_t kValuesToGrow = 5'000;

struct Extent {
    int depth = 0;
    std::size_t count = 0;
};

/// Found without recursion, so that nothing else has to recurse over values any deeper than this allows. Counts as
/// the reader's gauge does, so that what is written is read.
Extent ExtentOf(const KeyValueFile::Values& values) {
    Extent extent;
    std::vector<std::pair<const KeyValueFile::Values*, int>> open{{&values, 0}};
    while (!open.empty()) {
        const auto [value, depth] = open.back();
        open.pop_back();
        ++extent.count;
        if (!value->is_structured()) continue;
        extent.depth = std::max(extent.depth, depth + 1);
        for (const KeyValueFile::Values& inner : *value) open.emplace_back(&inner, depth + 1);
    }
    return extent;
}

/// The text that the file will hold. Values too deep, too many or too large to read back are refused, by the bounds
/// that a read applies, so that no save is ever written that the next start would have to set aside.
std::string TextOf(const KeyValueFile::Values& values) {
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

/// Every message quotes names and contents from outside, which may hold anything.
void Tell(const std::string& message) {
    console::Error(Printable(message));
}

std::string Quoted(const std::string& key) {
    return '"' + Excerpt(key) + '"';
}

std::string ShortList(std::vector<std::string> keys) {
    for (std::string& key : keys) key = Quoted(key);
    std::ranges::sort(keys);
    return Excerpt(fmt::format("{}", fmt::join(keys, ", ")), 200);
}

}  // namespace

struct KeyValueFile::Reading {
    State state = State::Missing;
    /// What stands in the way, unless the state is good.
    std::string fault;
    Values values;
    /// The file as it was read.
    std::string text;
    /// What differs between the values and the text, which is therefore to be kept aside before it is written over.
    std::vector<std::string> changes;
    /// Keys had to be left out: the file is no measure for the other.
    bool isRepaired = false;

    bool IsMeasure() const { return state == State::Good && !isRepaired; }
};

KeyValueFile::KeyValueFile(std::string filePath, int currentVersion, std::vector<Record> ownRecords,
                           const std::function<void(const Values&)>& check)
    : path(std::move(filePath)),
      version(currentVersion),
      records(std::move(ownRecords)),
      values{{kVersionKey, version}} {
    if (path.empty()) {
        unsaved = "there is no folder to save in";
        return;
    }
    // The lock lies in the folder, which a save would make anyway.
    std::error_code ignored;
    fs::create_directories(fs::absolute(path).parent_path(), ignored);
    std::string why;
    lock = FileLock::Take(path + ".lock", why);
    if (lock) {
        RemoveLeftoverDrafts();
    } else {
        Tell(fmt::format("The game plays without saving: {}.", why));
        StopSaving(why);
    }

    Reading copy = Read(BackupPath(), nullptr, check);
    Reading main = Read(path, copy.IsMeasure() ? &copy : nullptr, check);
    if (main.state == State::Good) {
        const bool changed = !main.changes.empty();
        Adopt(main, path);
        if (copy.state == State::Unreadable) {
            isCopyLeft = true;
            Tell(fmt::format("Cannot read {} ({}); it is left as it is, and the game saves without a copy.",
                             BackupPath(), copy.fault));
        }
        if (changed && unsaved.empty()) Save([](Values&) {});
        return;
    }
    if (main.state == State::Missing && copy.state == State::Missing) return;

    std::string report;
    if (main.state == State::Missing) {
        report = fmt::format("{} is missing; ", path);
    } else if (main.state == State::Unreadable) {
        report = fmt::format("Cannot read {} ({}), which is left as it is; ", path, main.fault);
        StopSaving(fmt::format("{} cannot be read ({}), and nothing may take its place", path, main.fault));
    } else {
        report = fmt::format("Cannot read {} ({}){}; ", path, main.fault,
                             lock ? MoveAside(path) : ", which is left as it is");
    }
    switch (copy.state) {
        case State::Good:
            report += "the game goes on from the last good copy" + Adopt(copy, BackupPath());
            break;
        case State::Missing:
            report += "there is no copy of it, so the game starts afresh";
            break;
        case State::Damaged:
            report += fmt::format("nor its copy ({}){}; the game starts afresh", copy.fault,
                                  lock ? MoveAside(BackupPath()) : ", which is left as it is");
            break;
        case State::Unreadable:
            report += fmt::format("nor its copy ({}), which is left as it is; the game starts afresh", copy.fault);
            StopSaving(fmt::format("{} cannot be read ({}), and nothing may take its place", BackupPath(), copy.fault));
            break;
    }
    Tell(report + (unsaved.empty() ? "." : ", and saves nothing while it runs."));
    if (copy.state == State::Good && unsaved.empty()) Save([](Values&) {});
}

KeyValueFile::Reading KeyValueFile::Read(const std::string& file, const Reading* copy,
                                         const std::function<void(const Values&)>& check) const {
    Reading reading;
    struct stat status{};
    if (lstat(file.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            reading.state = State::Unreadable;
            reading.fault = fmt::format("cannot look at {}: {}", file, std::generic_category().message(errno));
        }
        return reading;
    }
    try {
        reading.text = ReadSavedText(file);
    } catch (const std::system_error& error) {
        const bool isLink = S_ISLNK(status.st_mode);
        const bool isLost = error.code() == std::errc::no_such_file_or_directory;
        if (isLost && !isLink) return reading;
        // A link to nothing, or to itself, is no regular file.
        const bool isFault = isLink && (isLost || error.code() == std::errc::too_many_symbolic_link_levels);
        reading.state = isFault ? State::Damaged : State::Unreadable;
        reading.fault = error.what();
        return reading;
    } catch (const std::exception& error) {
        reading.state = State::Damaged;
        reading.fault = error.what();
        return reading;
    }

    reading.state = State::Damaged;
    try {
        CheckBounds(reading.text, nlohmann::json::input_format_t::json);
        reading.values = ParseOrdered(reading.text);
        const auto saved = reading.values.is_object() ? reading.values.find(kVersionKey) : reading.values.end();
        if (saved == reading.values.end() || !saved->is_number_unsigned()) {
            reading.fault = "it has no version";
            return reading;
        }
        if (saved->get<std::uint64_t>() > static_cast<std::uint64_t>(version)) {
            reading.fault = "a newer version of the game wrote it";
            return reading;
        }
        for (const Record& record : records) {
            if (reading.values.contains(record.key)) continue;
            if (copy && copy->values.contains(record.key)) {
                reading.fault = fmt::format("it lacks \"{}\", which its copy holds", record.key);
                return reading;
            }
            for (const std::string& subKey : record.subKeys) {
                if (!reading.values.contains(subKey)) continue;
                if (copy) {
                    reading.fault = fmt::format("it holds {} without {}", subKey, record.key);
                    return reading;
                }
                reading.values.erase(subKey);
                reading.isRepaired = true;
                reading.changes.push_back(fmt::format("holds {} without {}, which is left out", subKey, record.key));
            }
            if (!copy) reading.changes.push_back(fmt::format("lacks {}, which starts afresh", record.key));
        }
        check(reading.values);
        if (const std::vector<std::string> left = MakeRoom(reading.values); !left.empty()) {
            reading.isRepaired = true;
            reading.changes.push_back(fmt::format(
                "leaves the game's own values too little room to grow, so {} left out: {}",
                left.size() == 1 ? "this key is" : fmt::format("{} keys are", left.size()), ShortList(left)));
        }
    } catch (const nlohmann::json::exception& error) {
        reading.fault = Excerpt(error.what(), 200);
        return reading;
    } catch (const std::exception& error) {
        reading.fault = error.what();
        return reading;
    }
    reading.state = State::Good;
    return reading;
}

bool KeyValueFile::IsOwn(const std::string& key) const {
    return key == kVersionKey || std::ranges::any_of(records, [&](const Record& record) {
               return record.key == key || std::ranges::count(record.subKeys, key) > 0;
           });
}

// Alone, a member is written between "{\n" and "\n}"; among others, it follows ",\n". The game's own keys never give
// way: if they alone leave too little room, the file is still read whole, since the bounds of a write are those of a
// read.
std::vector<std::string> KeyValueFile::MakeRoom(Values& read) const {
    constexpr std::size_t bytesRoom = kMostSavedBytes - kRoomToGrow;
    constexpr std::size_t valuesRoom = kMostSavedValues - kValuesToGrow;
    std::size_t size = read.dump(1).size();
    std::size_t count = ExtentOf(read).count;
    std::vector<std::string> left;
    if (size <= bytesRoom && count <= valuesRoom) return left;

    std::unordered_set<std::string> leaving;
    for (auto member = read.end(); (size > bytesRoom || count > valuesRoom) && member != read.begin();) {
        --member;
        if (IsOwn(member.key())) continue;
        size -= std::min(size, Values{{member.key(), member.value()}}.dump(1).size() - 2);
        count -= std::min(count, ExtentOf(member.value()).count);
        leaving.insert(member.key());
        left.push_back(member.key());
    }
    Values kept = Values::object();
    for (auto& [key, value] : read.get_ref<Values::object_t&>()) {
        if (!leaving.contains(key)) AppendUnsought(kept.get_ref<Values::object_t&>(), key, std::move(value));
    }
    read = std::move(kept);
    return left;
}

std::string KeyValueFile::Adopt(Reading& reading, const std::string& file) {
    values = std::move(reading.values);
    values[kVersionKey] = version;
    if (reading.changes.empty() || !unsaved.empty()) return {};
    const std::string changes = fmt::format("{}", fmt::join(reading.changes, "; it "));
    try {
        Tell(fmt::format("{} {}; it is kept as {}.", file, changes, KeepCopy(reading.text)));
        return {};
    } catch (const std::runtime_error& error) {
        StopSaving(fmt::format("{} cannot be kept aside before it changes", file));
        Tell(
            fmt::format("{} {}; it cannot be kept aside ({}), so the game goes on from it and saves nothing while it "
                        "runs.",
                        file, changes, error.what()));
        return {};
    }
}

std::string KeyValueFile::KeptPath(int number) const {
    return fmt::format("{}.kept-{}", path, number);
}

std::vector<fs::path> KeyValueFile::NamesBeside() const {
    const fs::path folder = fs::path(path).parent_path();
    std::vector<fs::path> names;
    std::error_code failure;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        names.push_back(entry->path());
    }
    return names;
}

// A number of up to nine digits, without a leading zero, as the game writes them.
std::optional<int> KeyValueFile::KeptNumber(std::string_view name) const {
    const std::string prefix = fs::path(path).filename().string() + ".kept-";
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 9 || digits.front() == '0' ||
        !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(std::string(digits));
}

int KeyValueFile::LastKept() const {
    int last = 0;
    for (const fs::path& name : NamesBeside()) last = std::max(last, KeptNumber(name.filename().string()).value_or(0));
    return last;
}

std::string KeyValueFile::KeepCopy(const std::string& text) const {
    const int last = LastKept();
    if (last > 0) {
        try {
            if (ReadSavedText(KeptPath(last)) == text) return KeptPath(last);
        } catch (const std::runtime_error&) {
            // The newest kept file is no copy of this one, whatever it is.
        }
    }
    for (int number = last + 1;; ++number) {
        try {
            WriteNewFile(KeptPath(number), text);
            return KeptPath(number);
        } catch (const std::system_error& error) {
            if (error.code() != std::errc::file_exists) throw;
        }
    }
}

std::string KeyValueFile::MoveAside(const std::string& file) {
    for (int number = LastKept() + 1;; ++number) {
        try {
            MoveToFreeName(file, KeptPath(number));
            return ", which is kept as " + KeptPath(number);
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::file_exists) continue;
            StopSaving(fmt::format("{} cannot be moved out of the way", file));
            return ", which cannot be moved aside: " + error.code().message();
        }
    }
}

std::string KeyValueFile::SetCopyAside() {
    if (!unsaved.empty()) return {};
    try {
        return KeepCopy(TextOf(values));
    } catch (const std::runtime_error& error) {
        StopSaving(fmt::format("the save cannot be kept aside before it changes ({})", error.what()));
        return {};
    }
}

// Only the exact names that a draft of the file, its copy or a kept file takes: whatever else lies there is the
// player's.
void KeyValueFile::RemoveLeftoverDrafts() const {
    const std::string base = fs::path(path).filename().string();
    constexpr std::size_t kDraftSuffix = std::string_view(".tmp-00000000").size();
    for (const fs::path& entry : NamesBeside()) {
        const std::string name = entry.filename().string();
        if (name.size() <= kDraftSuffix) continue;
        const std::string target = name.substr(0, name.size() - kDraftSuffix);
        const bool isOurs = target == base || target == base + ".bak" || KeptNumber(target);
        struct stat status{};
        if (isOurs && IsDraftOf(name, target) && lstat(entry.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            unlink(entry.c_str());
        }
    }
}

void KeyValueFile::StopSaving(std::string why) {
    if (unsaved.empty()) unsaved = std::move(why);
}

KeyValueFile::Outcome KeyValueFile::Save(const std::function<void(Values&)>& change) {
    change(values);
    std::string text;
    try {
        text = TextOf(values);
    } catch (const std::runtime_error& error) {
        Tell(fmt::format("Saving failed: {}", error.what()));
        return Outcome::ValuesFailed;
    }
    try {
        if (!unsaved.empty()) throw std::runtime_error(unsaved);
        fs::create_directories(fs::absolute(path).parent_path());
        WriteFileAtomically(path, text);
        if (!isCopyLeft) WriteFileAtomically(BackupPath(), text);
        return Outcome::Saved;
    } catch (const std::exception& error) {
        Tell(fmt::format("Saving failed: {}", error.what()));
        return Outcome::FolderFailed;
    }
}

}  // namespace engine
