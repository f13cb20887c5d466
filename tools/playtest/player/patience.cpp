/*
 * Gives a driven game human pacing: it polls a condition up to a limit, then pauses before it
 * touches anything.
 */
#include "player/patience.h"

#include <stdexcept>

#include <fmt/core.h>

#include "driver/game_driver.h"
#include "engine/core/scenes.h"

namespace {

constexpr float kLongestWait = 300;
constexpr float kSecondsToFind = 0.3f;
constexpr float kSecondsToRead = 1.5f;

}  // namespace

void WaitUntil(GameDriver& game, std::string_view what, const std::function<bool()>& done) {
    // A false result means that the limit ran out; it becomes an exception, so callers can carry
    // on without checking.
    if (game.RunUntil(done, kLongestWait)) return;
    throw std::runtime_error(fmt::format("stuck in {}, waiting for {}", engine::SceneList().Active().Name(), what));
}

void Press(GameDriver& game, const engine::Component& control) {
    WaitUntil(game, control.GetNode().name, [&] { return GameDriver::CanClick(control); });
    game.Run(kSecondsToFind);
    game.Click(control);
}

void TapToGoOn(GameDriver& game) {
    game.Run(kSecondsToRead);
    game.Tap({0, 0});
}
