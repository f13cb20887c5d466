#include "engine/store/files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

[[noreturn]] void Fail(const std::string& what, int reason = errno) {
    throw std::system_error(reason, std::generic_category(), what);
}

int RenameIfFree(const char* from, const char* to) {
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

/// Whether a file system said that it cannot do what was asked, rather than that it may not.
bool IsUnsupported(int reason) {
    constexpr std::array kUnsupported{EINVAL, ENOSYS, ENOTSUP, EOPNOTSUPP, EPERM};
    return std::ranges::count(kUnsupported, reason) > 0;
}

/// Makes a rename within the folder outlast a power cut. A file system that cannot is no failure, since the file is
/// whole either way; any other error is, as the save may not outlast one.
void FlushFolderOf(const std::string& path) {
    const FileDescriptor folder(
        open(std::filesystem::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen()) throw UnflushedWrite(errno, std::generic_category(), "cannot flush the folder of " + path);
    if (FileCalls().syncFolder(folder.Number()) != 0 && errno != EINVAL && errno != EOPNOTSUPP) {
        throw UnflushedWrite(errno, std::generic_category(), "cannot flush the folder of " + path);
    }
}

/// Gives `from` the name `to` if it is free, by a rename or else by a link. False, with `errno` set, if it cannot;
/// `isUnsupported` then says whether the file system can do neither.
bool PlaceIfFree(const std::string& from, const std::string& to, bool& isUnsupported) {
    isUnsupported = false;
    if (FileCalls().renameIfFree(from.c_str(), to.c_str()) == 0) return true;
    if (!IsUnsupported(errno)) return false;
    if (FileCalls().link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return true;
    }
    isUnsupported = IsUnsupported(errno);
    return false;
}

void WriteAll(int number, std::string_view content, const std::string& path) {
    while (!content.empty()) {
        const ssize_t count = write(number, content.data(), content.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) Fail("cannot write " + path);
        content.remove_prefix(static_cast<std::size_t>(count));
    }
}

void Flush(int number, const std::string& path) {
    if (fsync(number) != 0) Fail("cannot write " + path);
}

/// Opens a new file at `path` for writing, where nothing lies yet, and follows nothing that does.
FileDescriptor CreateExclusively(const std::string& path, mode_t mode = 0666) {
    return FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode));
}

/// Writes under the free name `to`, and flushes, what `fill` writes to the open file; a failure leaves nothing there.
/// For a file system that cannot take a name only where it is free in one step.
void WriteToFreeName(const std::string& to, const std::function<void(int)>& fill, mode_t mode = 0666) {
    const FileDescriptor file = CreateExclusively(to, mode);
    if (!file.IsOpen()) Fail("cannot write " + to);
    try {
        fill(file.Number());
        Flush(file.Number(), to);
    } catch (const std::system_error&) {
        unlink(to.c_str());
        throw;
    }
}

/// Copies a regular file or a link to the free name `to`, for `MoveToFreeName` where nothing else serves.
void CopyToFreeName(const std::string& from, const std::string& to, const struct stat& status) {
    const std::string what = fmt::format("cannot copy {} to {}", from, to);
    if (S_ISLNK(status.st_mode)) {
        std::error_code failure;
        const std::filesystem::path target = std::filesystem::read_symlink(from, failure);
        if (failure || symlink(target.c_str(), to.c_str()) != 0) Fail(what);
        return;
    }
    const FileDescriptor source(open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!source.IsOpen()) Fail(what);
    WriteToFreeName(
        to,
        [&](int copy) {
            std::array<char, 1 << 14> block{};
            for (ssize_t count; (count = read(source.Number(), block.data(), block.size())) != 0;) {
                if (count < 0 && errno == EINTR) continue;
                if (count < 0) Fail(what);
                WriteAll(copy, {block.data(), static_cast<std::size_t>(count)}, to);
            }
        },
        status.st_mode & 07777);
}

constexpr std::string_view kDraftMark = ".tmp-";
constexpr std::size_t kDraftDigits = 8;

/// A new file beside `path`, flushed to the disk, under a name of its own. It is made exclusively, so whatever
/// already lies at any name (a link, a pipe, a folder) is neither followed, nor opened, nor in the way.
class Draft {
public:
    explicit Draft(const std::string& path) {
        std::random_device random;
        for (int tries = 0; !file.IsOpen(); ++tries) {
            name = fmt::format("{}{}{:0{}x}", path, kDraftMark, random(), kDraftDigits);
            file = CreateExclusively(name);
            if (!file.IsOpen() && (errno != EEXIST || tries == 99)) Fail("cannot write " + path);
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    /// Takes the draft's name away, unless it has been given to the file.
    ~Draft() {
        if (!name.empty()) unlink(name.c_str());
    }

    void Write(const std::string& path, std::string_view content) const {
        WriteAll(file.Number(), content, path);
        Flush(file.Number(), path);
    }

    /// Gives the draft the permissions of the regular file at `path`, if there is one.
    void KeepModeOf(const std::string& path) const {
        struct stat status{};
        if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
        if (fchmod(file.Number(), status.st_mode & 07777) != 0) Fail("cannot write " + path);
    }

    /// Puts the draft in the place of whatever lies at `path`.
    void Replace(const std::string& path) {
        if (std::rename(name.c_str(), path.c_str()) != 0) Fail("cannot write " + path);
        name.clear();
        FlushFolderOf(path);
    }
    /// Gives the draft's content the name `path`, which must be free.
    void Add(const std::string& path, std::string_view content) {
        bool isUnsupported = false;
        if (PlaceIfFree(name, path, isUnsupported)) {
            name.clear();
        } else if (isUnsupported) {
            WriteToFreeName(path, [&](int copy) { WriteAll(copy, content, path); });
        } else {
            Fail("cannot write " + path);
        }
        FlushFolderOf(path);
    }

private:
    std::string name;
    FileDescriptor file;
};

}  // namespace

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    std::swap(number, other.number);
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (number >= 0) close(number);
}

FreeNameCalls& FileCalls() {
    static FreeNameCalls calls{.renameIfFree = RenameIfFree, .link = ::link, .syncFolder = ::fsync};
    return calls;
}

std::string ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) Fail("cannot open " + path);
    std::string content;
    std::array<char, 1 << 14> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), count);
    }
    if (std::ferror(file.get())) Fail("cannot read " + path);
    return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    Draft draft(path);
    draft.Write(path, content);
    draft.KeepModeOf(path);
    draft.Replace(path);
}

void WriteNewFile(const std::string& path, std::string_view content) {
    Draft draft(path);
    draft.Write(path, content);
    draft.Add(path, content);
}

void MoveToFreeName(const std::string& from, const std::string& to) {
    bool isUnsupported = false;
    if (PlaceIfFree(from, to, isUnsupported)) return;
    const int reason = errno;
    struct stat status{};
    if (!isUnsupported || lstat(from.c_str(), &status) != 0)
        Fail(fmt::format("cannot move {} to {}", from, to), reason);
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) {
        CopyToFreeName(from, to, status);
        if (unlink(from.c_str()) == 0) return;
        const int failure = errno;
        unlink(to.c_str());
        Fail(fmt::format("cannot move {} to {}", from, to), failure);
    }
    // A folder, a pipe or a device cannot be copied: it is renamed if the name is free just before.
    if (lstat(to.c_str(), &status) == 0) Fail(fmt::format("cannot move {} to {}", from, to), EEXIST);
    if (errno != ENOENT || rename(from.c_str(), to.c_str()) != 0) Fail(fmt::format("cannot move {} to {}", from, to));
}

std::optional<std::string_view> DraftTarget(std::string_view name) {
    const std::size_t suffix = kDraftMark.size() + kDraftDigits;
    if (name.size() <= suffix) return std::nullopt;
    const std::string_view target = name.substr(0, name.size() - suffix);
    std::string_view mark = name.substr(target.size());
    if (!mark.starts_with(kDraftMark)) return std::nullopt;
    mark.remove_prefix(kDraftMark.size());
    const bool isNumber = std::ranges::all_of(
        mark, [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); });
    return isNumber ? std::optional(target) : std::nullopt;
}

std::optional<FileLock> FileLock::Take(const std::string& path, std::string& why) {
    // Read-only, so that a lock file that another user made still serves; the lock is on the open file, not its mode.
    FileDescriptor file(open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
    struct stat status{};
    if (!file.IsOpen()) {
        why = fmt::format("cannot open {}: {}", path, std::generic_category().message(errno));
    } else if (fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) {
        why = path + " is not a regular file";
    } else if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0) {
        why = errno == EWOULDBLOCK ? "another copy of the game is running and holds " + path
                                   : fmt::format("cannot lock {}: {}", path, std::generic_category().message(errno));
    } else {
        return FileLock(std::move(file), status);
    }
    return std::nullopt;
}

FileLock::FileLock(FileDescriptor opened, const struct stat& status)
    : file(std::move(opened)), device(status.st_dev), inode(status.st_ino) {}

bool FileLock::IsAt(const std::string& path) const {
    struct stat status{};
    return lstat(path.c_str(), &status) == 0 && status.st_dev == device && status.st_ino == inode;
}

}  // namespace engine
