/*
 * Moves JSON and CBOR documents between memory and files. Writing goes through `Write`, which
 * checks size and bounds before it replaces the file; reading goes through `Read`, which checks
 * the bounds before it decodes. The binary form wraps the value together with its type's name, and
 * the two must match on reading.
 */
#include "framework/save/io_tool.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/store/files.h"
#include "engine/store/saved_text.h"

namespace VelkFrame {
namespace {

// Both field names are part of the file format: after a rename, `at` would throw for files written
// earlier.
constexpr const char* kTypeField = "type";
constexpr const char* kValueField = "value";

using Format = nlohmann::json::input_format_t;

/// Hands the content of the file, if there is one, to `decode`, and puts the path into whatever that throws.
void Read(const std::string& path, Format format, const auto& decode) {
    // `decode` is not called, so the pointer that `LoadJson` or `LoadFile` returns stays null.
    if (!std::filesystem::exists(path)) return;
    // Stays outside the `try`, so that a failure to read is not reported as a failure to decode.
    const std::string content = engine::ReadSavedText(path);
    try {
        engine::CheckBounds(content, format);
        decode(content);
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot decode " + path + ": " + error.what());
    }
}

/// Leaves the old file as it is rather than write one that could not be read back.
void Write(const std::string& path, std::string_view content, Format format) {
    if (content.size() > engine::kMostSavedBytes) {
        throw std::runtime_error(
            fmt::format("cannot write {}: it would be larger than {} bytes", path, engine::kMostSavedBytes));
    }
    try {
        engine::CheckBounds(content, format);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot write " + path + ": " + error.what());
    }
    engine::WriteFileAtomically(path, content);
}

}  // namespace

void IOTool::SaveJson(std::string_view jsonString, const std::string& path) {
    Write(path, jsonString, Format::json);
}

void IOTool::ReadJson(const std::string& path, const Decoder& decode) {
    Read(path, Format::json, [&](const std::string& content) { decode(nlohmann::json::parse(content)); });
}

void IOTool::WriteBinary(const std::string& typeName, const nlohmann::json& value, const std::string& path) {
    std::string content;
    nlohmann::json::to_cbor({{kTypeField, typeName}, {kValueField, value}}, content);
    Write(path, content, Format::cbor);
}

void IOTool::ReadBinary(const std::string& path, const std::string& typeName, const Decoder& decode) {
    Read(path, Format::cbor, [&](const std::string& content) {
        const nlohmann::json file = nlohmann::json::from_cbor(content);
        const std::string stored = file.at(kTypeField);
        // Thrown inside the callback, so `Read` adds the path to the message.
        if (stored != typeName) throw std::runtime_error("it holds a " + stored + ", not a " + typeName);
        // A stored null gives a null pointer, just as a missing file does.
        if (!file.at(kValueField).is_null()) decode(file.at(kValueField));
    });
}

}  // namespace VelkFrame
