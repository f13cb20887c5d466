#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace VelkFrame {

/// A two-component vector that a slot save can hold.
struct Serialized_Vector2 {
    /// Such as "(1.5,-2)".
    std::string ToString() const;
    bool operator==(const Serialized_Vector2&) const = default;

    float x = 0;
    float y = 0;
};

/// A three-component vector that a slot save can hold.
struct Serialized_Vector3 {
    std::string ToString() const;
    bool operator==(const Serialized_Vector3&) const = default;

    float x = 0;
    float y = 0;
    float z = 0;
};

void to_json(nlohmann::json& json, const Serialized_Vector2& vector);
void from_json(const nlohmann::json& json, Serialized_Vector2& vector);
void to_json(nlohmann::json& json, const Serialized_Vector3& vector);
void from_json(const nlohmann::json& json, Serialized_Vector3& vector);

/// Converts to and from the engine's vectors.
struct SerializedVectorExtensions {
    static engine::Vec3 ConverToVector3(Serialized_Vector3 v) { return {v.x, v.y, v.z}; }
    static Serialized_Vector3 ConverToSVector3(engine::Vec3 v) { return {v.x, v.y, v.z}; }
    static engine::Vec2 ConverToSVector2(Serialized_Vector2 v) { return {v.x, v.y}; }
    static Serialized_Vector2 ConverToSVector2(engine::Vec2 v) { return {v.x, v.y}; }
    static Serialized_Vector2 ConverToSVector2(engine::Vec2i v) { return ConverToSVector2(engine::Vec2(v)); }
    /// Drops the fractions. What lies outside the integers becomes the nearest one, and what is not a number 0.
    static engine::Vec2i ConverToSVector2Init(Serialized_Vector2 v);
};

}  // namespace VelkFrame
