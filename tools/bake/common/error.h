#pragma once

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

/// A fault in a source; its message begins with the file to mend.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& problem)
        : std::runtime_error(file.string() + ": " + problem) {}
};

/// Runs `work` and lays any error that does not name a file yet at the door of `file`.
template <typename Work>
auto Blaming(const std::filesystem::path& file, Work&& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(file, error.what());
    }
}

}  // namespace bake
