#include "engine/store/files.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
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

/// A new file beside `path`, flushed to the disk, under a name of its own. It is made exclusively, so whatever
/// already lies at any name (a link, a pipe, a folder) is neither followed, nor opened, nor in the way.
class Draft {
public:
    explicit Draft(const std::string& path) {
        std::random_device random;
        for (int tries = 0; number < 0; ++tries) {
            name = fmt::format("{}.tmp-{:08x}", path, random());
            number = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
            if (number < 0 && (errno != EEXIST || tries == 99)) Fail("cannot write " + path);
        }
    }
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    /// Takes the draft's name away, unless it has been given to the file.
    ~Draft() {
        if (number >= 0) close(number);
        if (!name.empty()) unlink(name.c_str());
    }

    void Write(const std::string& path, std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = write(number, content.data(), content.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) Fail("cannot write " + path);
            content.remove_prefix(static_cast<std::size_t>(count));
        }
        if (fsync(number) != 0) Fail("cannot write " + path);
    }

    /// Puts the draft in the place of whatever lies at `path`.
    void Replace(const std::string& path) {
        if (std::rename(name.c_str(), path.c_str()) != 0) Fail("cannot write " + path);
        name.clear();
        FlushFolderOf(path);
    }
    /// Gives the draft the name `path`, which must be free; then the draft's own name goes.
    void Add(const std::string& path) {
        if (link(name.c_str(), path.c_str()) != 0) Fail("cannot write " + path);
        FlushFolderOf(path);
    }

private:
    std::string name;
    int number = -1;
};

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
    Draft draft(path);
    draft.Write(path, content);
    draft.Replace(path);
}

void WriteNewFile(const std::string& path, std::string_view content) {
    Draft draft(path);
    draft.Write(path, content);
    draft.Add(path);
}

}  // namespace engine
