#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "common/files.h"
#include "common/json_file.h"

namespace bake {

using Files = std::map<std::string, std::string>;

/// A scratch folder with asset sources to bake, removed again with the object.
class Workshop {
public:
    explicit Workshop(const Files& files) { Write(files); }
    Workshop(const Workshop&) = delete;
    ~Workshop() { std::filesystem::remove_all(root); }

    void Write(const Files& files) const {
        for (const auto& [name, text] : files) WriteFile(source / name, text);
    }

    const std::filesystem::path root = std::string(mkdtemp((testing::TempDir() + "bake-XXXXXX").data()));
    const std::filesystem::path source = root / "assets";
    const std::filesystem::path output = root / "baked";
    const std::filesystem::path cache = root / "cache";
};

/// Sources that must not bake, and what the error has to say.
struct BrokenSources {
    Files files;
    std::string blamedFile;
    std::string clue;

    auto IsReported() const {
        using namespace testing;
        return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(blamedFile + ": "), HasSubstr(clue)));
    }
};

}  // namespace bake
