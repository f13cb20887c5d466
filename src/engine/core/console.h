#pragma once

#include <functional>
#include <string_view>

/// The engine's log: standard output and standard error, unless a `Capture` listens.
namespace engine::console {

enum class Level { Log, Warning, Error };

/// Writes the text as it stands.
void Write(Level level, std::string_view text);
/// Writes a text with colour tags, which become terminal colours, or are dropped where there is no terminal. What
/// comes from outside belongs in a plain `Write`, or a name could change the colour of the line.
void WriteMarked(Level level, std::string_view text);
inline void Log(std::string_view text) {
    Write(Level::Log, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

/// Takes every line, as it was written, for as long as it lives.
class Capture {
public:
    using Sink = std::function<void(Level, std::string_view)>;
    explicit Capture(Sink sink);
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

private:
    Sink previous;
};

}  // namespace engine::console
