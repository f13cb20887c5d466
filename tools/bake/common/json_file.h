#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace bake {

using Json = nlohmann::json;

/// Throws a SourceError if the file is missing or not JSON.
Json ReadJson(const std::filesystem::path& file);

void WriteJson(const std::filesystem::path& file, const Json& value);

}  // namespace bake
