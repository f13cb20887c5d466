#include "tour/tourist.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "battle/managers/battle_manager_base.h"
#include "driver/layout_audit.h"
#include "driver/open_windows.h"
#include "engine/core/scenes.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "player/roaming.h"

using namespace engine;

namespace {

constexpr float kEntranceSeconds = 1.5f;
constexpr float kPatienceSeconds = 300;

bool IsFighting() {
    const BattleManagerBase* battle = BattleManagerBase::Live();
    return battle && !battle->isOver && Time().timeScale > 0;
}

/// The frontmost window, and the scene's own canvases.
std::vector<const Node*> ScreensInFront() {
    std::vector<const Node*> screens;
    if (const auto windows = OpenWindows(); !windows.empty()) screens.push_back(&windows.back()->GetNode());
    for (const auto& canvas : Canvas::All()) {
        if (&canvas->GetNode().GetScene() == &SceneList().Active()) screens.push_back(&canvas->GetNode());
    }
    return screens;
}

}  // namespace

Tourist::Tourist(GameDriver& driver, std::string pictureFolder) : game(driver), folder(std::move(pictureFolder)) {
    std::filesystem::create_directories(folder);
}

void Tourist::Photograph(std::string_view name) {
    const std::string path = fmt::format("{}/{:02}_{}.png", folder, ++pictureCount, name);
    game.SaveScreenshot(path);
    fmt::print("{}\n", path);
}

void Tourist::Snap(std::string_view name) {
    Photograph(name);
    for (const Node* screen : ScreensInFront()) {
        for (const std::string& fault : AuditLayout(*screen)) game.errors.push_back(fmt::format("{}: {}", name, fault));
    }
}

void Tourist::Admire(std::string_view name) {
    game.Run(kEntranceSeconds);
    Snap(name);
}

void Tourist::WaitStillFor(std::string_view what, const std::function<bool()>& done) {
    if (game.RunUntil(done, kPatienceSeconds)) return;
    throw std::runtime_error(fmt::format("stuck in {}, waiting for {}", SceneList().Active().Name(), what));
}

void Tourist::WaitFor(std::string_view what, const std::function<bool()>& done) {
    WaitStillFor(what, [&] {
        if (done()) return true;
        IsFighting() ? thumb.Push(RoamingDirection()) : thumb.Lift();
        return false;
    });
    thumb.Lift();
}

void Tourist::Roam(float seconds) {
    WaitFor("time to pass", [until = Time().now + seconds] { return Time().now >= until || !IsFighting(); });
}
