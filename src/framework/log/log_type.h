#pragma once

namespace Velk::Log {

/// A level, or several joined with `|`.
enum class LogType { Log = 1, Warning = 2, Error = 4, Succeed = 8 };

constexpr LogType operator|(LogType a, LogType b) {
    return static_cast<LogType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Includes(LogType levels, LogType level) {
    return (levels | level) == levels;
}

}  // namespace Velk::Log
