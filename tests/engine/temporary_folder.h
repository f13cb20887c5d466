#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

/// A fresh folder that goes, with all in it, when the test ends.
struct TemporaryFolder {
    TemporaryFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string path = (std::filesystem::temp_directory_path() / "engine_test_XXXXXX").string();
};

}  // namespace engine
