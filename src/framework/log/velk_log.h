#pragma once

#include <string>

#include "framework/log/log_type.h"
#include "framework/log/logger.h"

namespace Velk::Log {

/// Makes a line of a message, shows it, and may append it to a file. Until `Init` full lines go to the engine's
/// console. Messages are taken by value: the caller then has a string to destroy after the call, so an optimiser
/// cannot turn the call into a jump and lose the caller's frame from the trace.
struct VelkLog {
    /// The library's own frames in a trace: `BuildTrace`, the line builder, the write step and the level's operation.
    static constexpr int kOwnFrameCount = 4;

    /// Replaces the whole configuration. With `enableSave` it starts an empty file in `savePath`, which ends in a
    /// separator; a blank `saveFileName` stands for the time. A file that cannot be opened is reported once.
    static void Init(LoggerType loggerType, bool writeTime, bool writeThreadID, bool writeTrace, bool enableSave,
                     const std::string& savePath, const std::string& saveFileName, LogType wantSaveLogTypes,
                     int skipTraceFrameCount = kOwnFrameCount);

    [[gnu::noinline]] static void Log(std::string msg);
    [[gnu::noinline]] static void Warning(std::string msg);
    [[gnu::noinline]] static void Error(std::string msg);
    [[gnu::noinline]] static void Succeed(std::string msg);
};

}  // namespace Velk::Log
