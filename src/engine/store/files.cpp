#include "engine/store/files.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

[[noreturn]] void Fail(const std::string& what, int reason = errno) {
    throw std::system_error(reason, std::generic_category(), what);
}

/// Makes a rename within the folder outlast a power cut. Not every file system can, and the file is whole either way.
void FlushFolderOf(const std::string& path) {
    const int folder = open(std::filesystem::absolute(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

std::string ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) Fail("cannot open " + path);
    std::string content;
    std::array<char, 1 << 14> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), count);
    }
    if (std::ferror(file.get())) Fail("cannot read " + path);
    return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    const std::string draft = path + ".tmp";
    const File file(std::fopen(draft.c_str(), "wb"));
    if (!file) Fail("cannot write " + path);
    const bool written = std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (!written || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        std::remove(draft.c_str());
        Fail("cannot write " + path, reason);
    }
    FlushFolderOf(path);
}

}  // namespace engine
