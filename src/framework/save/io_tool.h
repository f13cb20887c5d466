#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/root/type_name.h"

namespace VelkFrame {

/// Writes and reads whole objects, of any type that has `to_json` and `from_json`. A write leaves the old or the new
/// content in full, and throws `std::runtime_error` rather than write more than a save may hold. A missing file reads
/// as null; one that cannot be decoded throws `std::runtime_error`, and so does one that is no regular file, or larger
/// or deeper than a save may be (`engine::ReadSavedText`).
class IOTool {
public:
    static void SaveJson(std::string_view jsonString, const std::string& path);
    template <class T>
    static std::shared_ptr<T> LoadJson(const std::string& path) {
        std::shared_ptr<T> object;
        ReadJson(path, Into(object));
        return object;
    }

    /// The binary form is CBOR, and names the object's type: it reads back only as that type.
    template <class T>
    static void SaveFile(const T& saveObject, const std::string& path) {
        WriteBinary(FullName<T>(), saveObject, path);
    }
    template <class T>
    static std::shared_ptr<T> LoadFile(const std::string& path) {
        std::shared_ptr<T> object;
        ReadBinary(path, FullName<T>(), Into(object));
        return object;
    }

private:
    using Decoder = std::function<void(const nlohmann::json&)>;

    template <class T>
    static Decoder Into(std::shared_ptr<T>& object) {
        return [&object](const nlohmann::json& value) { object = std::make_shared<T>(value.get<T>()); };
    }
    static void ReadJson(const std::string& path, const Decoder& decode);
    static void WriteBinary(const std::string& typeName, const nlohmann::json& value, const std::string& path);
    static void ReadBinary(const std::string& path, const std::string& typeName, const Decoder& decode);
};

}  // namespace VelkFrame
