/*
 * Sends log lines to standard output, or to standard error for warnings and errors. While a
 * capture is active its sink gets the text instead, and nothing is printed.
 */
#include "engine/core/console.h"

#include <cstdio>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <unistd.h>

namespace engine::console {

namespace {

Capture::Sink activeSink;

std::string ReplaceColorTags(std::string_view text, bool terminal) {
    constexpr std::string_view open = "<color=#";
    constexpr std::string_view close = "</color>";
    constexpr std::size_t openLength = open.size() + std::string_view("RRGGBB>").size();
    std::string plain;
    while (!text.empty()) {
        unsigned red = 0, green = 0, blue = 0;
        // A whole opening tag, such as `<color=#ff8000>`, is 15 characters long. One that is cut
        // short or has no hex digits falls through and is printed as ordinary text, character by
        // character.
        if (text.starts_with(open) && text.size() >= openLength &&
            std::sscanf(std::string(text.substr(open.size(), 6)).c_str(), "%2x%2x%2x", &red, &green, &blue) == 3) {
            if (terminal) plain += fmt::format("\x1b[38;2;{};{};{}m", red, green, blue);
            text.remove_prefix(openLength);
        } else if (text.starts_with(close)) {
            if (terminal) plain += "\x1b[0m";
            text.remove_prefix(close.size());
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

std::FILE* StreamOf(Level level) {
    return level == Level::Log ? stdout : stderr;
}

/// A line that cannot be written, to a closed pipe say, is dropped.
void Put(std::FILE* stream, std::string line) {
    if (!line.ends_with('\n')) line += '\n';
    std::fwrite(line.data(), 1, line.size(), stream);
    // Flushed line by line, so that buffered output keeps its order with standard error and is not
    // lost if the process dies.
    std::fflush(stream);
    std::clearerr(stream);
}

}  // namespace

void Write(Level level, std::string_view text) {
    if (activeSink) {
        activeSink(level, text);
        return;
    }
    Put(StreamOf(level), std::string(text));
}

void WriteMarked(Level level, std::string_view text) {
    if (activeSink) {
        // The sink gets the colour tags as they were written.
        activeSink(level, text);
        return;
    }
    std::FILE* stream = StreamOf(level);
    Put(stream, ReplaceColorTags(text, isatty(fileno(stream)) != 0));
}

// The sink that was active is set aside, not called, until this capture ends. Nested captures must
// therefore end in reverse order, or an older sink is put back too early.
Capture::Capture(Sink sink) : previous(std::exchange(activeSink, std::move(sink))) {}

Capture::~Capture() {
    activeSink = std::move(previous);
}

}  // namespace engine::console
