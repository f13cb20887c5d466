#include "engine/store/saved_text.h"

#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/store/files.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void RequireRegular(const struct stat& status, const std::string& path) {
    if (!S_ISREG(status.st_mode)) throw std::runtime_error(path + " is not a regular file");
}

/// Counts the values and the arrays and objects that are open, and stops the reader at one too many.
class Gauge : public nlohmann::json::json_sax_t {
public:
    bool null() override { return Count(); }
    bool boolean(bool /*value*/) override { return Count(); }
    bool number_integer(number_integer_t /*value*/) override { return Count(); }
    bool number_unsigned(number_unsigned_t /*value*/) override { return Count(); }
    bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Count(); }
    bool string(string_t& /*value*/) override { return Count(); }
    bool binary(binary_t& /*value*/) override { return Count(); }
    bool start_object(std::size_t /*count*/) override { return Count() && Open(); }
    bool key(string_t& value) override {
        if (depth == 1) outerKeys.push_back(value);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*count*/) override { return Count() && Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        return false;
    }

    std::vector<std::string> outerKeys;

private:
    bool Count() {
        if (++values > kMostSavedValues) {
            throw std::runtime_error(fmt::format("it holds more than {} values", kMostSavedValues));
        }
        return true;
    }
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
    std::size_t values = 0;
};

using Ordered = nlohmann::ordered_json;

/// Builds the values as the library's own reader does, but finds an object's keys in an index of its own, and so adds
/// a new one at its end without looking through the others. The reader calls it by its own type, so that a fault
/// reaches `parse_error` as the exception that it is, and is thrown as such.
class OrderedBuilder {
public:
    using number_integer_t = Ordered::number_integer_t;
    using number_unsigned_t = Ordered::number_unsigned_t;
    using number_float_t = Ordered::number_float_t;
    using string_t = Ordered::string_t;
    using binary_t = Ordered::binary_t;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) { return Put(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) { return Put(value); }
    bool string(string_t& value) { return Put(std::move(value)); }
    bool binary(binary_t& value) { return Put(std::move(value)); }
    bool start_object(std::size_t /*count*/) { return Open(Ordered::object()); }
    bool key(string_t& value) {
        Level& level = open.back();
        auto& members = level.value->get_ref<Ordered::object_t&>();
        const auto [found, isNew] = level.keys.try_emplace(value, members.size());
        slot = isNew ? &AppendUnsought(members, value, nullptr) : &members.Container::operator[](found->second).second;
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*count*/) { return Open(Ordered::array()); }
    bool end_array() { return Close(); }
    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        throw error;
    }

    Ordered result;

private:
    struct Level {
        Ordered* value;
        std::unordered_map<std::string, std::size_t> keys;
    };

    /// Where the next value goes: the whole, a member whose key has just been read, or the end of a list.
    Ordered* Place() {
        if (open.empty()) return &result;
        if (open.back().value->is_object()) return slot;
        auto& list = open.back().value->get_ref<Ordered::array_t&>();
        return &list.emplace_back();
    }
    bool Put(Ordered value) {
        *Place() = std::move(value);
        return true;
    }
    bool Open(Ordered empty) {
        Ordered* place = Place();
        *place = std::move(empty);
        open.push_back({place, {}});
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    std::vector<Level> open;
    Ordered* slot = nullptr;
};

}  // namespace

// A look at the path first leaves pipes and devices unopened; the descriptor is looked at again in case the path has
// changed meanwhile, and opening it without blocking keeps a pipe that took its place from holding the game up.
std::string ReadSavedText(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) Fail("cannot open " + path);
    RequireRegular(status, path);
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen()) Fail("cannot open " + path);
    if (fstat(file.Number(), &status) != 0) Fail("cannot read " + path);
    RequireRegular(status, path);

    std::string content(kMostSavedBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = read(file.Number(), content.data() + filled, content.size() - filled);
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

std::vector<std::string> CheckBounds(std::string_view content, nlohmann::json::input_format_t format) {
    Gauge gauge;
    nlohmann::json::sax_parse(content, &gauge, format);
    return std::move(gauge.outerKeys);
}

Ordered& AppendUnsought(Ordered::object_t& members, std::string key, Ordered value) {
    return members.Container::emplace_back(std::move(key), std::move(value)).second;
}

Ordered ParseOrdered(std::string_view content) {
    OrderedBuilder builder;
    Ordered::sax_parse(content, &builder);
    return std::move(builder.result);
}

}  // namespace engine
