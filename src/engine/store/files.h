#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The whole file. Throws `std::system_error`, naming the path.
std::string ReadFile(const std::string& path);

/// Writes a new file beside the path, flushes it to the disk and renames it: whatever happens, the path holds the old
/// or the new content in full. Nothing that lies beside it is followed or opened. Throws `std::system_error`, naming
/// the path.
void WriteFileAtomically(const std::string& path, std::string_view content);

/// The same, for a path where nothing lies yet: whatever does lie there is left alone, and the write fails.
void WriteNewFile(const std::string& path, std::string_view content);

}  // namespace engine
