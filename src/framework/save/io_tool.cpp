#include "framework/save/io_tool.h"

#include <filesystem>
#include <stdexcept>

#include "engine/store/files.h"

namespace VelkFrame {
namespace {

constexpr const char* kTypeField = "type";
constexpr const char* kValueField = "value";

/// Hands the content of the file, if there is one, to `decode`, and puts the path into whatever that throws.
void Read(const std::string& path, const auto& decode) {
    if (!std::filesystem::exists(path)) return;
    const std::string content = engine::ReadFile(path);
    try {
        decode(content);
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot decode " + path + ": " + error.what());
    }
}

}  // namespace

void IOTool::SaveJson(std::string_view jsonString, const std::string& path) {
    engine::WriteFileAtomically(path, jsonString);
}

void IOTool::ReadJson(const std::string& path, const Decoder& decode) {
    Read(path, [&](const std::string& content) { decode(nlohmann::json::parse(content)); });
}

void IOTool::WriteBinary(const std::string& typeName, const nlohmann::json& value, const std::string& path) {
    std::string content;
    nlohmann::json::to_cbor({{kTypeField, typeName}, {kValueField, value}}, content);
    engine::WriteFileAtomically(path, content);
}

void IOTool::ReadBinary(const std::string& path, const std::string& typeName, const Decoder& decode) {
    Read(path, [&](const std::string& content) {
        const nlohmann::json file = nlohmann::json::from_cbor(content);
        const std::string stored = file.at(kTypeField);
        if (stored != typeName) throw std::runtime_error("it holds a " + stored + ", not a " + typeName);
        if (!file.at(kValueField).is_null()) decode(file.at(kValueField));
    });
}

}  // namespace VelkFrame
