#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The file's bytes; throws a SourceError if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Makes the folders on the way and replaces the file in one step, so that no reader ever sees half of it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Every file below `folder` whose name ends in `suffix`, sorted; none if the folder does not exist.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view suffix);

/// Deletes what earlier bakes left below `folder`: every file that is not in `keep`.
void RemoveOtherFiles(const std::filesystem::path& folder, const std::set<std::filesystem::path>& keep);

}  // namespace bake
