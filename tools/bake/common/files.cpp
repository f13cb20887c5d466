/*
 * Reads, writes, lists and clears files for the bake. WriteFile fills a draft beside the target
 * and then renames it over the old file. RemoveOtherFiles builds on FindFiles and compares paths
 * as they are spelled, so `keep` must be built from the same `folder`.
 */
#include "common/files.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "common/error.h"

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) throw SourceError(file, error.message());
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw SourceError(file, "cannot be read");
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    static std::atomic<int> drafts = 0;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // Process id and counter keep concurrent writers of one file on separate drafts, such as
    // `a.json.412-0.draft`.
    const fs::path draft = fmt::format("{}.{}-{}.draft", file.string(), getpid(), drafts++);
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows in the check below, before the old file
    // is replaced.
    stream.close();
    if (!stream) throw SourceError(file, "cannot be written");
    fs::rename(draft, file);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view suffix) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(suffix)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

void RemoveOtherFiles(const fs::path& folder, const std::set<fs::path>& keep) {
    for (const auto& file : FindFiles(folder, "")) {
        if (!keep.contains(file)) fs::remove(file);
    }
}

}  // namespace bake
