#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The whole file. Throws `std::system_error`, naming the path.
std::string ReadFile(const std::string& path);

/// Writes beside the file, flushes to the disk and renames: whatever happens, the path holds the old or the new
/// content in full. Throws `std::system_error`, naming the path.
void WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace engine
