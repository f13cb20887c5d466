/*
 * Builds a log line from level, time, thread, message and stack trace, appends it to a file if
 * that is wanted, and shows it through the chosen logger. The four level operations differ only in
 * the `Level` they hand to `Write`, which reads the current configuration and has `BuildLine` make
 * the text. `Init` changes that same configuration. The depth of these calls matters, since the
 * trace skips a fixed number of frames.
 */
#include "framework/log/velk_log.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include <fmt/chrono.h>

#include "engine/core/world.h"
#include "framework/log/stack_trace.h"

namespace Velk::Log {
namespace {

// Only a first reservation; a longer line, such as one with a trace, grows as needed.
constexpr std::size_t kLineCapacity = 100;

// What sets one level apart. `show` points to a virtual function, so calling it reaches the
// override of whichever logger is configured.
struct Level {
    LogType type;
    std::string_view name;
    void (ILogger::*show)(std::string_view);
};

struct Configuration {
    std::unique_ptr<ILogger> m_Logger = std::make_unique<EngineLogger>();
    bool m_WriteTime = true;
    bool m_WriteThreadID = true;
    bool m_WriteTrace = true;
    int m_SkipTraceFrameCount = 0;
    // Starts with no bits set, so `Includes` is false for each level and nothing is saved before
    // `Init`.
    LogType m_WantSaveLogTypes{};
    /// Open only while file output is on.
    std::ofstream logStreamWriter;
};

/// Each world starts with an unconfigured log; what is logged outside any world has a configuration of its own.
Configuration& Current() {
    static Configuration withoutWorld;
    return engine::World::Exists() ? engine::WorldState<Configuration>() : withoutWorld;
}

std::string TimeText() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Measured from the start of the current second, so it lies between 0 and 999; 42 is printed
    // as "042".
    const auto thousandths = duration_cast<milliseconds>(now - floor<seconds>(now)).count();
    return fmt::format("{:%Y-%m-%d %H:%M:%S} {:03}", fmt::localtime(system_clock::to_time_t(now)), thousandths);
}

/// Threads count from 1, in the order in which they first log.
int ThreadId() {
    static std::atomic<int> threadCount = 0;
    // Initialised once in each thread, at its first call. A thread that logs while
    // `m_WriteThreadID` is off takes no number yet.
    thread_local const int id = ++threadCount;
    return id;
}

void OpenFile(Configuration& config, const std::string& folder, const std::string& customName) {
    const bool useCustomName = customName.find_first_not_of(" \t\n\v\f\r") != std::string::npos;
    const std::string name =
        useCustomName ? customName : fmt::format("{:%Y-%m-%d %H_%M_%S}", fmt::localtime(std::time(nullptr)));
    // Joined as plain text: "logs/" and "game" give "logs/game_log.txt", but "logs" would give
    // "logsgame_log.txt".
    const std::string fileSavePath = folder + name + "_log.txt";

    // Whatever goes wrong with the folder shows when the file is opened.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // `trunc` empties a file of the same name, so a fixed custom name keeps only what was logged
    // since the last `Init`.
    config.logStreamWriter.open(fileSavePath, std::ios::binary | std::ios::trunc);
    // Goes straight to the logger, so this line has no level, time or trace. `Init` must have set
    // the logger by now.
    if (!config.logStreamWriter) config.m_Logger->Error("cannot open the log file " + fileSavePath);
}

// Has to remain a frame of its own, as does `Write`: both are counted in `kOwnFrameCount`.
[[gnu::noinline]] std::string BuildLine(const Configuration& config, const Level& level, const std::string& msg) {
    std::string line;
    line.reserve(kLineCapacity);
    line.append("[").append(level.name).append("] ");
    if (config.m_WriteTime) line += TimeText();
    if (config.m_WriteThreadID) line.append(" Thread:").append(std::to_string(ThreadId()));
    line.append(" ").append(msg);
    // Each row of the trace begins with a newline, so it follows the message without a separator.
    if (config.m_WriteTrace) line += BuildTrace(config.m_SkipTraceFrameCount);
    return line;
}

[[gnu::noinline]] void Write(const Level& level, std::string msg) {
    Configuration& config = Current();
    const std::string line = BuildLine(config, level, msg);
    // The level mask limits the file only; the logger shows each message. The stream is closed
    // when saving is off or the file could not be opened.
    if (Includes(config.m_WantSaveLogTypes, level.type) && config.logStreamWriter.is_open()) {
        config.logStreamWriter << line << '\n' << std::flush;
    }
    (*config.m_Logger.*level.show)(line);
}

}  // namespace

void VelkLog::Init(LoggerType loggerType, bool writeTime, bool writeThreadID, bool writeTrace, bool enableSave,
                   const std::string& savePath, const std::string& saveFileName, LogType wantSaveLogTypes,
                   int skipTraceFrameCount) {
    Configuration& config = Current();
    if (loggerType == LoggerType::Console) config.m_Logger = std::make_unique<ConsoleLogger>();
    if (loggerType == LoggerType::Engine) config.m_Logger = std::make_unique<EngineLogger>();
    config.m_WriteTime = writeTime;
    config.m_WriteThreadID = writeThreadID;
    config.m_WriteTrace = writeTrace;
    config.m_SkipTraceFrameCount = skipTraceFrameCount;
    config.m_WantSaveLogTypes = wantSaveLogTypes;
    // Closes the previous file. This must come before `OpenFile`, because opening a stream that is
    // already open fails.
    config.logStreamWriter = std::ofstream();
    if (enableSave) OpenFile(config, savePath, saveFileName);
}

void VelkLog::Log(std::string msg) {
    Write({LogType::Log, "Log", &ILogger::Log}, std::move(msg));
}

void VelkLog::Warning(std::string msg) {
    Write({LogType::Warning, "Warning", &ILogger::Warning}, std::move(msg));
}

void VelkLog::Error(std::string msg) {
    Write({LogType::Error, "Error", &ILogger::Error}, std::move(msg));
}

void VelkLog::Succeed(std::string msg) {
    Write({LogType::Succeed, "Succeed", &ILogger::Succeed}, std::move(msg));
}

}  // namespace Velk::Log
