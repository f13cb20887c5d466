#pragma once

#include <memory>
#include <string>

#include "engine/core/world.h"

namespace engine {

/// What one drawn frame cost.
struct DrawStats {
    int drawCalls = 0;
    int vertices = 0;
};

/// An upright rectangle on a display, in the system's units.
struct DisplayArea {
    Vec2i corner{0};
    Vec2i size{0};

    bool operator==(const DisplayArea&) const = default;
};

/// Where a new window goes on a display whose usable part (free of panels and docks) is given: at the wanted size
/// where that part has room for it and a frame, else as large as fits in the same shape, never below the least
/// screen size; centred on the usable part, and inside it wherever it is at least that large.
DisplayArea PlaceWindow(Vec2i wanted, const DisplayArea& usable);

/// The game's window: draws the current world and feeds its input. Make it after the world, and end it before.
class Window {
public:
    struct Settings {
        std::string title;
        /// A sprite's key.
        std::string icon;
        /// Draws into memory at the world's screen size, and needs no display.
        bool offscreen = false;
    };

    /// Throws `std::runtime_error`, with one clear line, when there is no display.
    explicit Window(const Settings& settings);
    ~Window();

    /// Steps and draws in real time, resting while minimised, until the game quits or the window is closed, or is
    /// destroyed by another program.
    void Run();
    DrawStats Draw();
    /// Draws, and writes the picture as a PNG file.
    DrawStats SaveScreenshot(const std::string& path);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace engine
