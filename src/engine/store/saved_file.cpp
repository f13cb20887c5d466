#include "engine/store/saved_file.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/core/excerpt.h"
#include "engine/store/saved_text.h"

namespace engine {

namespace {

using Values = nlohmann::ordered_json;
using State = SavedFile::State;

/// How much the game's own values should be able to grow by, once a file has been read, and still be written back:
/// keys that are not the game's own give way to that much. Far more than they can: written in full, with every record
/// at its fullest, they take less than 8 KiB and about 400 values.
constexpr std::size_t kRoomToGrow = std::size_t{64} << 10;
constexpr std::size_t kValuesToGrow = 5'000;

/// A file that a newer version of the game wrote.
struct NewerVersion : std::runtime_error {
    NewerVersion() : std::runtime_error("a newer version of the game wrote it") {}
};

/// A fault in what a file holds.
struct Damage : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Extent {
    int depth = 0;
    std::size_t count = 0;
};

/// Found without recursion, so that nothing else has to recurse over values any deeper than this allows. Counts as
/// the reader's gauge does, so that what is written is read.
Extent ExtentOf(const Values& values) {
    Extent extent;
    std::vector<std::pair<const Values*, int>> open{{&values, 0}};
    while (!open.empty()) {
        const auto [value, depth] = open.back();
        open.pop_back();
        ++extent.count;
        if (!value->is_structured()) continue;
        extent.depth = std::max(extent.depth, depth + 1);
        for (const Values& inner : *value) open.emplace_back(&inner, depth + 1);
    }
    return extent;
}

std::string ShortList(std::vector<std::string> keys) {
    for (std::string& key : keys) key = '"' + Excerpt(key) + '"';
    std::ranges::sort(keys);
    return Excerpt(fmt::format("{}", fmt::join(keys, ", ")), 200);
}

/// A link to nothing, or to itself, is no regular file, and so damage; a file that vanished meanwhile is missing; any
/// other failure to open or read is no fault of the file's.
State StateOfFailure(const std::system_error& error, bool isLink) {
    const bool isLost = error.code() == std::errc::no_such_file_or_directory;
    if (isLost && !isLink) return State::Missing;
    const bool isNowhere = isLost || error.code() == std::errc::too_many_symbolic_link_levels;
    return isLink && isNowhere ? State::Damaged : State::Unreadable;
}

/// The values of a text that the game could have written, bounds and version checked. Throws `Damage`,
/// `NewerVersion` or the parser's own exception.
Values ParseVersioned(const std::string& text, int version) {
    // The parser would take the byte for the end of the text, and what follows would be lost at the next save.
    if (text.find('\0') != std::string::npos) throw Damage("it holds a NUL byte");
    CheckBounds(text, nlohmann::json::input_format_t::json);
    Values values = ParseOrdered(text);
    const auto saved = values.is_object() ? values.find(kSavedVersionKey) : values.end();
    if (saved == values.end() || !saved->is_number_unsigned()) throw Damage("it has no version");
    if (saved->get<std::uint64_t>() > static_cast<std::uint64_t>(version)) throw NewerVersion();
    return values;
}

/// What stands in the way of using the record, or nothing; adds to the file's changes what reading it changes.
std::string FaultOfRecord(SavedFile& file, const SavedRecord& record, const RecordCheck& check) {
    try {
        for (std::string& change : check(file.values, record)) file.changes.push_back(std::move(change));
        return {};
    } catch (const nlohmann::json::exception& error) {
        return Excerpt(error.what(), 200);
    } catch (const std::exception& error) {
        return error.what();
    }
}

void LeaveOut(SavedFile& file, const SavedRecord& record) {
    file.values.erase(record.key);
    for (const std::string& subKey : record.subKeys) file.values.erase(subKey);
    file.isRepaired = true;
}

/// A record that cannot be used is judged as a missing one is: damage where the copy holds it, else left out.
void JudgeHeldRecord(SavedFile& file, const SavedFile* copy, const SavedRecord& record, const RecordCheck& check) {
    const std::string fault = FaultOfRecord(file, record, check);
    if (fault.empty()) return;
    // Whatever the check set right before it threw goes with the record.
    if (copy && copy->values.contains(record.key)) {
        throw Damage(fmt::format("its {} cannot be used ({}), and its copy holds one", record.key, fault));
    }
    LeaveOut(file, record);
    file.changes.push_back(fmt::format("holds a {} that cannot be used ({}), which starts afresh", record.key, fault));
}

void JudgeMissingRecord(SavedFile& file, const SavedFile* copy, const SavedRecord& record) {
    if (copy && copy->values.contains(record.key)) {
        throw Damage(fmt::format("it lacks \"{}\", which its copy holds", record.key));
    }
    for (const std::string& subKey : record.subKeys) {
        if (!file.values.contains(subKey)) continue;
        if (copy) throw Damage(fmt::format("it holds {} without {}", subKey, record.key));
        file.values.erase(subKey);
        file.isRepaired = true;
        file.changes.push_back(fmt::format("holds {} without {}, which is left out", subKey, record.key));
    }
    if (!copy) file.changes.push_back(fmt::format("lacks {}, which starts afresh", record.key));
}

void JudgeRecord(SavedFile& file, const SavedFile* copy, const SavedRecord& record, const RecordCheck& check) {
    if (file.values.contains(record.key)) {
        JudgeHeldRecord(file, copy, record, check);
    } else {
        JudgeMissingRecord(file, copy, record);
    }
}

// Alone, a member is written between "{\n" and "\n}"; among others, it follows ",\n". The game's own keys never give
// way: if they alone leave too little room, the file is still read whole, since the bounds of a write are those of a
// read.
void LeaveRoomToGrow(SavedFile& file, const SaveRules& rules) {
    constexpr std::size_t bytesRoom = kMostSavedBytes - kRoomToGrow;
    constexpr std::size_t valuesRoom = kMostSavedValues - kValuesToGrow;
    std::size_t size = file.values.dump(1).size();
    std::size_t count = ExtentOf(file.values).count;
    if (size <= bytesRoom && count <= valuesRoom) return;

    std::vector<std::string> left;
    std::unordered_set<std::string> leaving;
    for (auto member = file.values.end(); (size > bytesRoom || count > valuesRoom) && member != file.values.begin();) {
        --member;
        if (rules.IsOwn(member.key())) continue;
        size -= std::min(size, Values{{member.key(), member.value()}}.dump(1).size() - 2);
        count -= std::min(count, ExtentOf(member.value()).count);
        leaving.insert(member.key());
        left.push_back(member.key());
    }
    if (left.empty()) return;
    Values kept = Values::object();
    for (auto& [key, value] : file.values.get_ref<Values::object_t&>()) {
        if (!leaving.contains(key)) AppendUnsought(kept.get_ref<Values::object_t&>(), key, std::move(value));
    }
    file.values = std::move(kept);
    file.isRepaired = true;
    file.changes.push_back(fmt::format("leaves the game's own values too little room to grow, so {} left out: {}",
                                       left.size() == 1 ? "this key is" : fmt::format("{} keys are", left.size()),
                                       ShortList(left)));
}

}  // namespace

bool SaveRules::IsOwn(const std::string& key) const {
    return key == kSavedVersionKey || std::ranges::any_of(records, [&](const SavedRecord& record) {
               return record.key == key || std::ranges::count(record.subKeys, key) > 0;
           });
}

SavedFile ReadSavedFile(const std::string& path) {
    SavedFile file;
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            file.state = State::Unreadable;
            file.fault = fmt::format("cannot look at {}: {}", path, std::generic_category().message(errno));
        }
        return file;
    }
    try {
        file.text = ReadSavedText(path);
    } catch (const std::system_error& error) {
        file.state = StateOfFailure(error, S_ISLNK(status.st_mode));
        if (file.state != State::Missing) file.fault = error.what();
        return file;
    } catch (const std::exception& error) {
        file.state = State::Damaged;
        file.fault = error.what();
        return file;
    }
    file.hasOtherLinks = stat(path.c_str(), &status) == 0 && status.st_nlink > 1;
    file.state = State::Good;
    return file;
}

void JudgeSavedFile(SavedFile& file, const SavedFile* copy, const SaveRules& rules) {
    if (file.state != State::Good) return;
    try {
        file.values = ParseVersioned(file.text, rules.version);
        for (const SavedRecord& record : rules.records) JudgeRecord(file, copy, record, rules.check);
        LeaveRoomToGrow(file, rules);
    } catch (const NewerVersion& newer) {
        file.state = State::Newer;
        file.fault = newer.what();
    } catch (const nlohmann::json::exception& error) {
        file.state = State::Damaged;
        file.fault = Excerpt(error.what(), 200);
    } catch (const std::exception& error) {
        file.state = State::Damaged;
        file.fault = error.what();
    }
}

std::string SavedTextOf(const Values& values) {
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

}  // namespace engine
