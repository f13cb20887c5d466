#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// What a file that a player can replace may hold at most. Both lie far above any save, and low enough that reading
/// a file, walking its values and writing them back stay quick and take little stack.
inline constexpr std::size_t kMostSavedBytes = std::size_t{1} << 20;
inline constexpr int kMostSavedDepth = 64;

/// The content of a regular file, links followed. A folder, a pipe or a device is refused without being waited on,
/// and so is a file larger than `kMostSavedBytes`, of which no more than that is read. Throws `std::runtime_error`,
/// naming the path.
std::string ReadSavedText(const std::string& path);

/// Throws `std::runtime_error` when `content` nests arrays and objects deeper than `kMostSavedDepth`, before the
/// reader has gone any deeper. Other faults are left to the parse that follows.
void CheckNesting(std::string_view content, nlohmann::json::input_format_t format);

}  // namespace engine
