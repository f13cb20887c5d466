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

    /// Steps and draws in real time until the game quits or the window is closed.
    void Run();
    DrawStats Draw();
    /// Draws, and writes the picture as a PNG file.
    DrawStats SaveScreenshot(const std::string& path);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace engine
