#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// What a file that a player can replace may hold at most. All lie far above any save, and low enough that reading
/// a file, walking its values and writing them back stay quick and take little stack. Every number, text, list and
/// object counts as a value; the keys of an object do not.
inline constexpr std::size_t kMostSavedBytes = std::size_t{1} << 20;
inline constexpr int kMostSavedDepth = 64;
inline constexpr std::size_t kMostSavedValues = 50'000;

/// The content of a regular file, links followed. A folder, a pipe or a device is refused without being waited on,
/// and so is a file larger than `kMostSavedBytes`, of which no more than that is read. Throws `std::runtime_error`,
/// naming the path.
std::string ReadSavedText(const std::string& path);

/// Throws `std::runtime_error` when `content` nests arrays and objects deeper than `kMostSavedDepth`, or holds more
/// than `kMostSavedValues`, before the reader has gone any further. Other faults are left to the parse that follows.
/// Gives the keys of the outermost object, if it is one.
std::vector<std::string> CheckBounds(std::string_view content, nlohmann::json::input_format_t format);

/// Adds a member at the end of an object without looking for its key among the others: the caller knows that it is
/// new. The library's own insertion looks each time, which makes filling an object of n keys take n² steps; its list of
/// members is reached through its base, which it names `Container`. Gives the new value's place.
nlohmann::ordered_json& AppendUnsought(nlohmann::ordered_json::object_t& members, std::string key,
                                       nlohmann::ordered_json value);

/// The same as `nlohmann::ordered_json::parse`, in a time that grows with the size of `content` alone: the parse of
/// the library looks for each key among those before it. As there, a later value of a key takes the earlier's place,
/// and a fault throws the library's own exception.
nlohmann::ordered_json ParseOrdered(std::string_view content);

}  // namespace engine
