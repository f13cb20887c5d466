#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/platform/window.h"

/// Runs the real game off screen, a sixtieth of a second at a time, and works it as a player would.
class GameDriver {
public:
    static constexpr float kFrame = 1.f / 60;

    /// Without a data folder it makes a temporary one, which goes when the driver does.
    explicit GameDriver(std::string dataFolder = {});
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    virtual ~GameDriver();

    /// Starts the game, on what the last start has saved, and runs the logo's first frame.
    /// `prepare` runs in the new world before that: the place to put other tables into the store.
    void Start(const std::function<void()>& prepare = {});
    /// As if the player closed the window.
    void Stop();

    void Step(int frames = 1);
    void Run(float seconds);
    /// Whether `done` came true in time.
    bool RunUntil(const std::function<bool()>& done, float mostSeconds);
    void FinishLoading();

    /// A press and a release, one frame each, at a point of the canvas.
    void Tap(engine::Vec2 point);
    /// Taps the middle of a control. Throws if it is hidden, or something covers it.
    void Click(const engine::Component& control);
    static bool CanClick(const engine::Component& control);

    engine::DrawStats Draw();
    engine::DrawStats SaveScreenshot(const std::string& path);

    /// For the next start.
    engine::WorldSettings settings;
    /// Runs after every frame, to watch what shows only for a moment.
    std::function<void()> afterEachFrame;
    /// All that the game has logged at these levels.
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    engine::Window& Screen();

    bool ownsDataFolder;
    engine::console::Capture capture;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::Window> window;
};
