/*
 * Parses and dumps JSON by way of ReadFile and WriteFile, adding the file's name to parse errors.
 */
#include "common/json_file.h"

#include "common/error.h"
#include "common/files.h"

namespace bake {

Json ReadJson(const std::filesystem::path& file) {
    return Blaming(file, [&] { return Json::parse(ReadFile(file)); });
}

void WriteJson(const std::filesystem::path& file, const Json& value) {
    WriteFile(file, value.dump() + '\n');
}

}  // namespace bake
