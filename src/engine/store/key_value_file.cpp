/*
 * Keeps a set of saved values in a file and a backup copy of it, and decides at the start which of
 * the two the game goes on from. The constructor takes the lock, reads and judges both files, then
 * adopts one or starts afresh; files that it cannot use are moved aside or left alone. Afterwards
 * `Save` changes the values in memory and writes the same text to the file and then to the copy.
 * The steps share `unsaved`: once it holds a reason, the game plays on but nothing more is
 * written.
 */
#include "engine/store/key_value_file.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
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

/// Every message quotes names and contents from outside, which may hold anything.
void Tell(const std::string& message) {
    console::Error(Printable(message));
}

// A save puts a new file under the name by a rename, so the other hard links go on showing the old
// content.
void TellOtherLinks(const SavedFile& file, const std::string& name) {
    if (file.state != SavedFile::State::Good || !file.hasOtherLinks) return;
    Tell(
        fmt::format("{} has other names, hard links to the same file; the game saves it as a file of its own, which "
                    "they no longer share.",
                    name));
}

/// Where a write to `name` goes: where a link leads, so that the link stays and the player's file gets the save.
std::string WhereNameLeads(const std::string& name) {
    std::error_code failure;
    if (!fs::is_symlink(name, failure)) return name;
    // Renaming over the link itself would replace it with a plain file. A link that leads nowhere
    // cannot be resolved and fails the write.
    const fs::path target = fs::canonical(name, failure);
    if (failure) throw std::system_error(failure, "cannot follow the link " + name);
    return target.string();
}

}  // namespace

// If both files are missing, nothing is reported and the values hold just the version.
KeyValueFile::KeyValueFile(std::string filePath, int currentVersion, std::vector<Record> records,
                           const RecordCheck& check)
    : path(std::move(filePath)),
      rules{.version = currentVersion, .records = std::move(records), .check = check},
      values{{kSavedVersionKey, currentVersion}} {
    if (path.empty()) {
        StopSaving("there is no folder to save in");
        return;
    }
    // The lock comes before the reading, so that another running game does not change the files in
    // between. Without it the files are still read, but saving is off.
    TakeLock();
    // The copy is read first, as the measure of the file.
    SavedFile copy = ReadSavedFile(BackupPath());
    JudgeSavedFile(copy, nullptr, rules);
    SavedFile main = ReadSavedFile(path);
    // The copy was judged with nothing to compare it to; the file is judged against the copy, if
    // that is fit to be a measure.
    JudgeSavedFile(main, copy.IsMeasure() ? &copy : nullptr, rules);
    TellOtherLinks(main, path);
    TellOtherLinks(copy, BackupPath());
    if (main.state == State::Good) {
        GoOnFrom(main, copy);
    } else if (main.state != State::Missing || copy.state != State::Missing) {
        GoOnWithout(main, copy);
    }
}

void KeyValueFile::TakeLock() {
    std::error_code ignored;
    // A failure here needs no report of its own: the lock file then cannot be opened, and `why`
    // gives the reason.
    fs::create_directories(fs::absolute(path).parent_path(), ignored);
    std::string why;
    lock = FileLock::Take(LockPath(), why);
    if (!lock) {
        Tell(fmt::format("The game plays without saving: {}.", why));
        StopSaving(why);
        return;
    }
    // Only under the lock, since a draft might otherwise belong to a game that is still writing
    // it.
    RemoveLeftoverDrafts();
}

void KeyValueFile::GoOnFrom(SavedFile& main, const SavedFile& copy) {
    bool isChanged = !main.changes.empty();
    // Adopting comes before the copy is handled and may itself stop the saving, which the check at
    // the end respects.
    Adopt(main, path);
    switch (copy.state) {
        case State::Unreadable:
            // `SetAside` would stop all saving for such a copy. With a good main file it is enough
            // that `Save` skips the copy.
            isCopyLeft = true;
            Tell(fmt::format("Cannot read {} ({}); it is left as it is, and the game saves without a copy.",
                             BackupPath(), copy.fault));
            break;
        case State::Newer: {
            const std::string fate = SetAside(copy, BackupPath());
            Tell(fmt::format("{}{}; the game goes on from {}, and saves nothing while it runs.", BackupPath(), fate,
                             path));
            break;
        }
        case State::Damaged: {
            const std::string fate = SetAside(copy, BackupPath());
            Tell(fmt::format("Cannot read {} ({}){}.", BackupPath(), copy.fault, fate));
            // The damaged copy has left its name, so a save at once puts a good one there. A copy
            // that is merely missing waits for the next save.
            isChanged = true;
            break;
        }
        case State::Missing:
        case State::Good:
            break;
    }
    if (isChanged && unsaved.empty()) Save([](Values&) {});
}

void KeyValueFile::GoOnWithout(const SavedFile& main, SavedFile& copy) {
    // The main file is dealt with first: if it has to stay where it is, saving is off before the
    // copy is adopted, and the last step then does not write over it.
    const std::string mainFate = SetAside(main, path);
    std::string report;
    if (main.state == State::Missing) {
        report = fmt::format("{} is missing; ", path);
    } else if (main.state == State::Newer) {
        report = fmt::format("{}{}; ", path, mainFate);
    } else {
        report = fmt::format("Cannot read {} ({}){}; ", path, main.fault, mainFate);
    }
    const std::string copyFate = SetAside(copy, BackupPath());
    switch (copy.state) {
        case State::Good:
            report += "the game goes on from the last good copy";
            Adopt(copy, BackupPath());
            break;
        case State::Missing:
            report += "there is no copy of it, so the game starts afresh";
            break;
        case State::Newer:
            report += fmt::format("its copy{}; the game starts afresh", copyFate);
            break;
        case State::Damaged:
        case State::Unreadable:
            report += fmt::format("nor its copy ({}){}; the game starts afresh", copy.fault, copyFate);
            break;
    }
    Tell(report + (unsaved.empty() ? "." : ", and saves nothing while it runs."));
    // Puts the main file back at its path straight away; a fresh start writes nothing until
    // something is saved.
    if (copy.state == State::Good && unsaved.empty()) Save([](Values&) {});
}

void KeyValueFile::Adopt(SavedFile& file, const std::string& name) {
    values = std::move(file.values);
    values[kSavedVersionKey] = rules.version;
    // The original is kept only if judging it changed something and a save could overwrite it.
    // With saving off, the file on the disk stays as it was.
    if (file.changes.empty() || !unsaved.empty()) return;
    const std::string changes = fmt::format("{}", fmt::join(file.changes, "; it "));
    std::string kept;
    try {
        kept = KeepCopy(file.text);
    } catch (const std::runtime_error& error) {
        // The next save would destroy the only original, so playing without saving is the lesser
        // loss.
        StopSaving(fmt::format("{} cannot be kept aside before it changes", name));
        Tell(fmt::format(
            "{} {}; it cannot be kept aside ({}), so the game goes on from it and saves nothing while it runs.", name,
            changes, error.what()));
        return;
    }
    Tell(fmt::format("{} {}; it is kept as {}.", name, changes, kept));
}

// Returns the tail of a sentence that the caller starts with the file's name. Only a damaged file
// is moved, and only under the lock; an unreadable or newer one stays and stops the saving, since
// a save would replace it.
std::string KeyValueFile::SetAside(const SavedFile& file, const std::string& name) {
    switch (file.state) {
        case State::Unreadable:
            StopSaving(fmt::format("{} cannot be read ({}), and nothing may take its place", name, file.fault));
            return ", which is left as it is";
        case State::Newer:
            StopSaving(fmt::format("a newer version of the game wrote {}", name));
            return " was written by a newer version of the game, which this one leaves as it is and will not replace";
        case State::Damaged:
            return lock ? MoveAside(name) : ", which is left as it is";
        case State::Missing:
        case State::Good:
            return {};
    }
    return {};
}

// The file and its copy share one row of numbers: if both are damaged and 2 was the last, the file
// becomes number 3 and the copy number 4.
std::string KeyValueFile::KeptPath(int number) const {
    return fmt::format("{}.kept-{}", path, number);
}

std::vector<fs::path> KeyValueFile::NamesBeside() const {
    const fs::path folder = fs::path(path).parent_path();
    std::vector<fs::path> names;
    // An error ends the list early instead of throwing. A number chosen from a short list may be
    // taken, which `KeepCopy` and `MoveAside` notice and step past.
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
    // Nine digits reach 999999999, which fits a 32-bit `int`, so `stoi` cannot overflow. For a
    // file named `save`, `save.kept-12` gives 12, while `save.kept-012` gives nothing.
    if (digits.empty() || digits.size() > 9 || digits.front() == '0' ||
        !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(std::string(digits));
}

// Zero means that there is none, so the first kept file gets 1. Gaps are not filled: after 1 and 4
// comes 5, which keeps the highest number the newest.
int KeyValueFile::LastKept() const {
    int last = 0;
    for (const fs::path& name : NamesBeside()) last = std::max(last, KeptNumber(name.filename().string()).value_or(0));
    return last;
}

std::string KeyValueFile::KeepCopy(const std::string& text) const {
    const int last = LastKept();
    if (last > 0) {
        try {
            // The same text is not kept twice in a row, so starts that meet the same unchanged
            // file do not pile up copies.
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
            // Someone took the name after the listing, so the next number is tried. Other errors
            // go to the caller, which stops the saving.
            if (error.code() != std::errc::file_exists) throw;
        }
    }
}

std::string KeyValueFile::MoveAside(const std::string& name) {
    for (int number = LastKept() + 1;; ++number) {
        try {
            MoveToFreeName(name, KeptPath(number));
            return ", which is kept as " + KeptPath(number);
        } catch (const std::system_error& error) {
            if (error.code() == std::errc::file_exists) continue;
            // The damaged file still lies at its name, where a save would replace it.
            StopSaving(fmt::format("{} cannot be moved out of the way", name));
            return ", which cannot be moved aside: " + error.code().message();
        }
    }
}

std::string KeyValueFile::SetCopyAside() {
    if (!unsaved.empty()) return {};
    try {
        // Keeps the values in memory, which may be ahead of the file if a save has failed. An
        // empty result means that nothing was kept.
        return KeepCopy(SavedTextOf(values));
    } catch (const std::runtime_error& error) {
        StopSaving(fmt::format("the save cannot be kept aside before it changes ({})", error.what()));
        return {};
    }
}

// Only the exact names that a draft of the file, its copy or a kept file takes: whatever else lies there is the
// player's.
void KeyValueFile::RemoveLeftoverDrafts() const {
    const std::string base = fs::path(path).filename().string();
    for (const fs::path& entry : NamesBeside()) {
        const std::string name = entry.filename().string();
        const std::optional<std::string_view> target = DraftTarget(name);
        // For a file named `save`, `save.bak.tmp-0123abcd` is a leftover of the copy and goes;
        // `notes.tmp-0123abcd` has another target and stays.
        if (!target || (*target != base && *target != base + ".bak" && !KeptNumber(*target))) continue;
        struct stat status{};
        // `lstat` does not follow links, so a link or a folder with such a name is left alone.
        if (lstat(entry.c_str(), &status) == 0 && S_ISREG(status.st_mode)) unlink(entry.c_str());
    }
}

void KeyValueFile::StopSaving(std::string why) {
    // The first reason stays, as later ones often follow from it.
    if (unsaved.empty()) unsaved = std::move(why);
}

// For troubles that would come back with each save, such as a copy that cannot be written.
void KeyValueFile::TellOnce(const std::string& message) {
    if (told.insert(message).second) Tell(message);
}

void KeyValueFile::KeepHoldingLock() {
    // If the lock file was removed, the lock on it keeps nobody out: another game would make a new
    // file at that path and lock that. So the lock is taken again on whatever lies there now.
    if (lock && lock->IsAt(LockPath())) return;
    std::string why;
    lock = FileLock::Take(LockPath(), why);
    if (lock) return;
    StopSaving(fmt::format("{} was taken away, and {}", LockPath(), why));
    // `Save` calls this only while `unsaved` is empty, so the text thrown is the reason just set.
    throw std::runtime_error(unsaved);
}

void KeyValueFile::Write(const std::string& name, const std::string& text) {
    try {
        WriteFileAtomically(WhereNameLeads(name), text);
    } catch (const UnflushedWrite& error) {
        TellOnce(fmt::format("{} is saved, but {}; a power cut may still take it back.", name, error.what()));
    }
}

// The change is made in memory first and stays even if writing fails, so a later save that
// succeeds includes it. `ValuesFailed` means that no text could be made of the values,
// `FolderFailed` that the main file was not written.
KeyValueFile::Outcome KeyValueFile::Save(const std::function<void(Values&)>& change) {
    change(values);
    std::string text;
    try {
        text = SavedTextOf(values);
    } catch (const std::runtime_error& error) {
        Tell(fmt::format("Saving failed: {}", error.what()));
        return Outcome::ValuesFailed;
    }
    try {
        if (!unsaved.empty()) throw std::runtime_error(unsaved);
        fs::create_directories(fs::absolute(path).parent_path());
        // Comes after the folder is made, since the lock file may have vanished together with it.
        KeepHoldingLock();
        Write(path, text);
    } catch (const std::exception& error) {
        Tell(fmt::format("Saving failed: {}", error.what()));
        return Outcome::FolderFailed;
    }
    if (isCopyLeft) return Outcome::Saved;
    try {
        // The copy is written only after the main file has succeeded, so a failed save leaves the
        // last good copy untouched. Failing here still counts as saved.
        Write(BackupPath(), text);
    } catch (const std::exception& error) {
        TellOnce(fmt::format("The progress is saved in {}, but its copy cannot be written: {}", path, error.what()));
    }
    return Outcome::Saved;
}

}  // namespace engine
