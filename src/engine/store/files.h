#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The whole file. Throws `std::system_error`, naming the path.
std::string ReadFile(const std::string& path);

/// Writes a new file beside the path, flushes it to the disk and renames it: whatever happens, the path holds the old
/// or the new content in full. The new file has the permissions of the file that it replaces, if that is a regular
/// file; otherwise those that the process gives new files. Nothing that lies beside it is followed or opened. Throws
/// `std::system_error`, naming the path.
void WriteFileAtomically(const std::string& path, std::string_view content);

/// The same, for a path where nothing lies yet: whatever does lie there is left alone, and the write fails with
/// `std::errc::file_exists`.
void WriteNewFile(const std::string& path, std::string_view content);

/// Gives `from` the name `to`, which must be free: whatever lies there is left alone, and the move fails with
/// `std::errc::file_exists`. Throws `std::system_error`, naming both.
void MoveToFreeName(const std::string& from, const std::string& to);

/// Whether `name` is the name that a draft of `target` takes while it is written. A draft outlives its write only when
/// the process is killed.
bool IsDraftOf(std::string_view name, std::string_view target);

/// An advisory lock on a file, held for as long as this lives. The file itself is never written.
class FileLock {
public:
    /// The lock, or nothing; `why` then says what stood in the way.
    static std::optional<FileLock> Take(const std::string& path, std::string& why);

    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int descriptor) : number(descriptor) {}
    int number = -1;
};

}  // namespace engine
