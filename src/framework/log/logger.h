#pragma once

#include <string_view>

namespace Velk::Log {

enum class LoggerType { Engine, Console };

/// Shows finished lines.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Log(std::string_view line) = 0;
    virtual void Warning(std::string_view line) = 0;
    virtual void Error(std::string_view line) = 0;
    virtual void Succeed(std::string_view line) = 0;
};

/// Writes to the standard output, in terminal colours.
class ConsoleLogger final : public ILogger {
public:
    void Log(std::string_view line) override;
    void Warning(std::string_view line) override;
    void Error(std::string_view line) override;
    void Succeed(std::string_view line) override;
};

/// Writes to the engine's console, with each row of a line in colour tags of its own.
class EngineLogger final : public ILogger {
public:
    void Log(std::string_view line) override;
    void Warning(std::string_view line) override;
    void Error(std::string_view line) override;
    void Succeed(std::string_view line) override;
};

}  // namespace Velk::Log
