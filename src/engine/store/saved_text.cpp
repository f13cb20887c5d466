#include "engine/store/saved_text.h"

#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void RequireRegular(const struct stat& status, const std::string& path) {
    if (!S_ISREG(status.st_mode)) throw std::runtime_error(path + " is not a regular file");
}

struct Descriptor {
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    int number;
};

/// Counts the arrays and objects that are open, and stops the reader at one too many.
class DepthGauge : public nlohmann::json::json_sax_t {
public:
    bool null() override { return true; }
    bool boolean(bool /*value*/) override { return true; }
    bool number_integer(number_integer_t /*value*/) override { return true; }
    bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
    bool string(string_t& /*value*/) override { return true; }
    bool binary(binary_t& /*value*/) override { return true; }
    bool start_object(std::size_t /*count*/) override { return Open(); }
    bool key(string_t& /*value*/) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*count*/) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        return false;
    }

private:
    bool Open() {
        if (++depth > kMostSavedDepth) {
            throw std::runtime_error(fmt::format("it nests values more than {} deep", kMostSavedDepth));
        }
        return true;
    }
    bool Close() {
        --depth;
        return true;
    }

    int depth = 0;
};

}  // namespace

// A look at the path first leaves pipes and devices unopened; the descriptor is looked at again in case the path has
// changed meanwhile, and opening it without blocking keeps a pipe that took its place from holding the game up.
std::string ReadSavedText(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) Fail("cannot open " + path);
    RequireRegular(status, path);
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.number < 0) Fail("cannot open " + path);
    if (fstat(file.number, &status) != 0) Fail("cannot read " + path);
    RequireRegular(status, path);

    std::string content(kMostSavedBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = read(file.number, content.data() + filled, content.size() - filled);
        if (count == 0) break;
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (errno != EINTR) {
            Fail("cannot read " + path);
        }
    }
    if (filled > kMostSavedBytes) {
        throw std::runtime_error(fmt::format("{} is larger than {} bytes", path, kMostSavedBytes));
    }
    content.resize(filled);
    return content;
}

void CheckNesting(std::string_view content, nlohmann::json::input_format_t format) {
    DepthGauge gauge;
    nlohmann::json::sax_parse(content, &gauge, format);
}

}  // namespace engine
