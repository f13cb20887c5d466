#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map whose `find` and `contains` take a `string_view` without allocating.
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

}  // namespace engine
