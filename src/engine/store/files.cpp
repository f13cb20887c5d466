#include "engine/store/files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// Makes a rename within the folder outlast a power cut. A file system that cannot is no failure, since the file is
/// whole either way; any other error is, as the save may not outlast one.
void FlushFolderOf(const std::string& path) {
    const int folder = open(std::filesystem::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) Fail("cannot flush the folder of " + path);
    const bool flushed = fsync(folder) == 0 || errno == EINVAL || errno == EOPNOTSUPP;
    const int reason = errno;
    close(folder);
    if (!flushed) Fail("cannot flush the folder of " + path, reason);
}

/// Renames without replacing. Where the file system cannot, a link does the same for a file.
bool RenameIfFree(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (link(from.c_str(), to.c_str()) != 0) return false;
    unlink(from.c_str());
    return true;
}

constexpr std::string_view kDraftMark = ".tmp-";
constexpr std::size_t kDraftDigits = 8;

/// A new file beside `path`, flushed to the disk, under a name of its own. It is made exclusively, so whatever
/// already lies at any name (a link, a pipe, a folder) is neither followed, nor opened, nor in the way.
class Draft {
public:
    explicit Draft(const std::string& path) {
        std::random_device random;
        for (int tries = 0; number < 0; ++tries) {
            name = fmt::format("{}{}{:0{}x}", path, kDraftMark, random(), kDraftDigits);
            number = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
            if (number < 0 && (errno != EEXIST || tries == 99)) Fail("cannot write " + path);
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    /// Takes the draft's name away, unless it has been given to the file.
    ~Draft() {
        if (number >= 0) close(number);
        if (!name.empty()) unlink(name.c_str());
    }

    void Write(const std::string& path, std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = write(number, content.data(), content.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) Fail("cannot write " + path);
            content.remove_prefix(static_cast<std::size_t>(count));
        }
        if (fsync(number) != 0) Fail("cannot write " + path);
    }

    /// Gives the draft the permissions of the regular file at `path`, if there is one.
    void KeepModeOf(const std::string& path) const {
        struct stat status{};
        if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
        if (fchmod(number, status.st_mode & 07777) != 0) Fail("cannot write " + path);
    }

    /// Puts the draft in the place of whatever lies at `path`.
    void Replace(const std::string& path) {
        if (std::rename(name.c_str(), path.c_str()) != 0) Fail("cannot write " + path);
        name.clear();
        FlushFolderOf(path);
    }
    /// Gives the draft the name `path`, which must be free.
    void Add(const std::string& path) {
        if (!RenameIfFree(name, path)) Fail("cannot write " + path);
        name.clear();
        FlushFolderOf(path);
    }

private:
    std::string name;
    int number = -1;
};

}  // namespace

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
    draft.Add(path);
}

void MoveToFreeName(const std::string& from, const std::string& to) {
    if (RenameIfFree(from, to)) return;
    const int reason = errno;
    // Neither renames without replacing, nor links: a folder on a file system of the oldest kind.
    struct stat status{};
    if (reason == EPERM && lstat(to.c_str(), &status) != 0 && errno == ENOENT &&
        rename(from.c_str(), to.c_str()) == 0) {
        return;
    }
    Fail(fmt::format("cannot move {} to {}", from, to), reason);
}

bool IsDraftOf(std::string_view name, std::string_view target) {
    if (name.size() != target.size() + kDraftMark.size() + kDraftDigits || !name.starts_with(target)) return false;
    name.remove_prefix(target.size());
    if (!name.starts_with(kDraftMark)) return false;
    name.remove_prefix(kDraftMark.size());
    return std::ranges::all_of(
        name, [](char digit) { return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'); });
}

std::optional<FileLock> FileLock::Take(const std::string& path, std::string& why) {
    // Read-only, so that a lock file that another user made still serves; the lock is on the open file, not its mode.
    const int number = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (number < 0) {
        why = fmt::format("cannot open {}: {}", path, std::generic_category().message(errno));
        return std::nullopt;
    }
    FileLock lock(number);
    struct stat status{};
    if (fstat(number, &status) != 0 || !S_ISREG(status.st_mode)) {
        why = path + " is not a regular file";
    } else if (flock(number, LOCK_EX | LOCK_NB) != 0) {
        why = errno == EWOULDBLOCK ? "another copy of the game is running and holds " + path
                                   : fmt::format("cannot lock {}: {}", path, std::generic_category().message(errno));
    } else {
        return lock;
    }
    return std::nullopt;
}

FileLock::FileLock(FileLock&& other) noexcept : number(std::exchange(other.number, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    std::swap(number, other.number);
    return *this;
}

FileLock::~FileLock() {
    if (number >= 0) close(number);
}

}  // namespace engine
