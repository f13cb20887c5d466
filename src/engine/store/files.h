#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

namespace engine {

/// An open file's number, closed when this goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int opened) : number(opened) {}
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Number() const { return number; }
    bool IsOpen() const { return number >= 0; }

private:
    int number = -1;
};

/// The calls by which a name is taken only where it is free. Network and user-space file systems may support neither;
/// a test puts its own in their place to play such a file system.
struct FreeNameCalls {
    /// Renames without replacing, as `renameat2` does with `RENAME_NOREPLACE`.
    int (*renameIfFree)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
    int (*syncFolder)(int folder);
};
/// The calls in use, the system's own unless a test has replaced them.
FreeNameCalls& FileCalls();

/// A write that reached its name but whose folder could not be flushed: the file holds the new content, which a power
/// cut may still take back.
struct UnflushedWrite : std::system_error {
    using std::system_error::system_error;
};

/// The whole file. Throws `std::system_error`, naming the path.
std::string ReadFile(const std::string& path);

/// Writes a new file beside the path, flushes it to the disk and renames it: whatever happens, the path holds the old
/// or the new content in full. The new file has the permissions of the file that it replaces, if that is a regular
/// file; otherwise those that the process gives new files. Nothing that lies beside it is followed or opened. Throws
/// `std::system_error`, naming the path; `UnflushedWrite` once the path holds the new content.
void WriteFileAtomically(const std::string& path, std::string_view content);

/// The same, for a path where nothing lies yet: whatever does lie there is left alone, and the write fails with
/// `std::errc::file_exists`.
void WriteNewFile(const std::string& path, std::string_view content);

/// Gives `from` the name `to`, which must be free: whatever lies there is left alone, and the move fails with
/// `std::errc::file_exists`. Where the file system can neither rename without replacing nor link, a regular file or a
/// link is copied to the free name, and only then removed. Throws `std::system_error`, naming both.
void MoveToFreeName(const std::string& from, const std::string& to);

/// The name whose draft `name` is, if it is a draft's: a draft outlives its write only when the process is killed.
std::optional<std::string_view> DraftTarget(std::string_view name);

/// An advisory lock on a file, held for as long as this lives. The file itself is never written.
class FileLock {
public:
    /// The lock, or nothing; `why` then says what stood in the way.
    static std::optional<FileLock> Take(const std::string& path, std::string& why);

    /// Whether the file at `path` is still the one that this locks: it may have been removed, with its folder.
    bool IsAt(const std::string& path) const;

private:
    explicit FileLock(FileDescriptor opened, const struct stat& status);

    FileDescriptor file;
    dev_t device;
    ino_t inode;
};

}  // namespace engine
