/*
 * Sets up the world and the window, starts the game and turns an exception into an error message
 * and a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "app/content.h"
#include "engine/core/console.h"
#include "engine/platform/machine.h"
#include "engine/platform/window.h"

int main() {
    engine::KeepFilesFromEndingTheProcess();
    try {
        // Must come before the window and StartGame, and as the first local it is also destroyed
        // last.
        engine::World world(engine::MachineSettings("duskvale"));
        engine::Window window({.title = "Duskvale 暮谷", .icon = "icons/window"});
        StartGame();
        window.Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::console::Error(error.what());
        return EXIT_FAILURE;
    }
}
