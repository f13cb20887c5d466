/*
 * Turns the vectors into readable text, JSON objects and integer vectors. The JSON library finds
 * `to_json` and `from_json` by argument-dependent lookup, so they must stay in the vectors' own
 * namespace. Reading needs every component: `at` throws for a missing one.
 */
#include "framework/root/serialized_vector.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VelkFrame {
namespace {

int Truncated(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamps as double because float rounds 2147483647 up to 2147483648, which no int holds. So
    // 3e9 gives 2147483647, and -2.7 gives -2.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

std::string Serialized_Vector2::ToString() const {
    return fmt::format("({0},{1})", x, y);
}

std::string Serialized_Vector3::ToString() const {
    return fmt::format("({0},{1},{2})", x, y, z);
}

void to_json(nlohmann::json& json, const Serialized_Vector2& vector) {
    json = {{"x", vector.x}, {"y", vector.y}};
}

void from_json(const nlohmann::json& json, Serialized_Vector2& vector) {
    vector = {json.at("x"), json.at("y")};
}

void to_json(nlohmann::json& json, const Serialized_Vector3& vector) {
    json = {{"x", vector.x}, {"y", vector.y}, {"z", vector.z}};
}

void from_json(const nlohmann::json& json, Serialized_Vector3& vector) {
    vector = {json.at("x"), json.at("y"), json.at("z")};
}

engine::Vec2i SerializedVectorExtensions::ConverToSVector2Init(Serialized_Vector2 v) {
    return {Truncated(v.x), Truncated(v.y)};
}

}  // namespace VelkFrame
