/*
 * Puts finished log lines out, either on the standard output with terminal colour codes or on the
 * engine's console with colour tags. In both loggers a plain `Log` line goes out undecorated,
 * while the other levels pass through a helper that adds their colour.
 */
#include "framework/log/logger.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "engine/core/console.h"

namespace Velk::Log {
namespace {

constexpr std::string_view kRed = "\033[31m";
constexpr std::string_view kGreen = "\033[32m";
constexpr std::string_view kYellow = "\033[33m";
constexpr std::string_view kWhite = "\033[37m";

void WriteColoured(std::string_view colour, std::string_view line) {
    // The switch back to white matters to `ConsoleLogger::Log`, which sets no colour and would
    // otherwise carry on in this one.
    std::cout << colour << line << '\n' << kWhite << std::flush;
}

std::string Decorated(std::string_view colour, std::string_view line) {
    std::string text;
    // With `<=` an empty line still gives one tagged row. For "ab\nc" the rows are 0 to 2 and 3 to
    // 4; then `start` is 5, past the size of 4, and the loop ends.
    for (std::size_t start = 0; start <= line.size();) {
        // The last row has no newline, so `find` gives `npos`, which is cut down to the size.
        const std::size_t end = std::min(line.find('\n', start), line.size());
        text.append("<color=").append(colour).append(">").append(line.substr(start, end - start)).append("</color>\n");
        start = end + 1;
    }
    return text;
}

}  // namespace

void ConsoleLogger::Log(std::string_view line) {
    std::cout << line << '\n' << std::flush;
}

void ConsoleLogger::Warning(std::string_view line) {
    WriteColoured(kYellow, line);
}

void ConsoleLogger::Error(std::string_view line) {
    WriteColoured(kRed, line);
}

void ConsoleLogger::Succeed(std::string_view line) {
    WriteColoured(kGreen, line);
}

void EngineLogger::Log(std::string_view line) {
    engine::console::Log(line);
}

void EngineLogger::Warning(std::string_view line) {
    engine::console::WriteMarked(engine::console::Level::Warning, Decorated("#FFFF00", line));
}

void EngineLogger::Error(std::string_view line) {
    engine::console::WriteMarked(engine::console::Level::Error, Decorated("#FF0000", line));
}

void EngineLogger::Succeed(std::string_view line) {
    engine::console::WriteMarked(engine::console::Level::Log, Decorated("#00FF00", line));
}

}  // namespace Velk::Log
