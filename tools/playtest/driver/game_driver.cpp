/*
 * Owns one game world and advances it in fixed steps, feeding it touches and collecting its
 * warnings and errors. Start replaces the world, while settings and collected messages last as
 * long as the driver. Step is where all the other ways of passing time end up, so `afterEachFrame`
 * sees every frame they run. The window is made only once something is to be drawn.
 */
#include "driver/game_driver.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/content.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/machine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

using namespace engine;

namespace {

// `mkdtemp` writes the folder's real name over the six X in place, so `path` holds the finished
// name afterwards.
std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "duskvale-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make the folder " + path);
    return path;
}

Vec2 MiddleOf(const Component& control) {
    return control.GetNode().Get<UiRect>()->OnCanvas().Centre();
}

}  // namespace

// Whether the folder is its own must be settled before the body moves `dataFolder` away.
GameDriver::GameDriver(std::string dataFolder)
    : ownsDataFolder(dataFolder.empty()), capture([this](console::Level level, std::string_view text) {
          if (level != console::Level::Log) (level == console::Level::Error ? errors : warnings).emplace_back(text);
      }) {
    settings.assetFolder = FindAssetFolder("duskvale");
    settings.dataFolder = ownsDataFolder ? MakeTemporaryFolder() : std::move(dataFolder);
}

GameDriver::~GameDriver() {
    Stop();
    // The world is gone before its folder is deleted. The error code keeps a failed removal from
    // throwing out of the destructor, and a folder given by the caller stays.
    std::error_code ignored;
    if (ownsDataFolder) std::filesystem::remove_all(settings.dataFolder, ignored);
}

void GameDriver::Start(const std::function<void()>& prepare) {
    Stop();
    world = std::make_unique<World>(settings);
    if (prepare) prepare();
    StartGame();
    Step();
}

void GameDriver::Stop() {
    window.reset();
    world.reset();
}

void GameDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world->Step(kFrame);
        if (afterEachFrame) afterEachFrame();
    }
}

void GameDriver::Run(float seconds) {
    // Rounds to whole frames: 0.1 seconds make 6, and less than half a frame makes none.
    Step(RoundToInt(seconds / kFrame));
}

bool GameDriver::RunUntil(const std::function<bool()>& done, float mostSeconds) {
    // `done` is asked before the first frame and again after the last, so one second allows 60
    // frames and 61 questions. With no time at all it is still asked once.
    for (int left = RoundToInt(mostSeconds / kFrame); !done(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void GameDriver::FinishLoading() {
    while (SceneList().IsLoading()) Step();
}

void GameDriver::Tap(Vec2 point) {
    using Action = PointerInput::Action;
    constexpr int finger = 1;
    const Vec2 position = Canvas::ToScreen(point);
    Controls().Feed({Action::Down, finger, position});
    Step();
    // The release and the finger's leaving reach the game in the same frame, as when a finger
    // lifts off a touch screen.
    Controls().Feed({Action::Up, finger, position});
    Controls().Feed({Action::Leave, finger, position});
    Step();
}

bool GameDriver::CanClick(const Component& control) {
    return control.IsActiveAndEnabled() && PointerRouter::TargetAt(MiddleOf(control)) == &control.GetNode();
}

void GameDriver::Click(const Component& control) {
    // Both the check and the tap use the control's rectangle, which may be out of date until the
    // canvases are laid out.
    Canvas::LayOutAll();
    if (!CanClick(control)) throw std::runtime_error("\"" + control.GetNode().name + "\" cannot be clicked");
    Tap(MiddleOf(control));
}

Window& GameDriver::Screen() {
    if (!window) window = std::make_unique<Window>(Window::Settings{.offscreen = true});
    return *window;
}

DrawStats GameDriver::Draw() {
    return Screen().Draw();
}

DrawStats GameDriver::SaveScreenshot(const std::string& path) {
    return Screen().SaveScreenshot(path);
}
