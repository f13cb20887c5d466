#pragma once

#include <string>

#include "framework/root/velk_frame_setting.h"

namespace VelkFrame {

/// The log of the framework and the game. It sets itself up from the root's settings on first use.
/// Messages are taken by value, which keeps the caller's frame on the stack for the trace in an optimised build.
struct VelkLog {
    static void Init(const LogSetting& logSetting);
    [[gnu::noinline]] static void Log(std::string msg);
    [[gnu::noinline]] static void Warning(std::string msg);
    [[gnu::noinline]] static void Error(std::string msg);
    [[gnu::noinline]] static void Succeed(std::string msg);
};

}  // namespace VelkFrame
