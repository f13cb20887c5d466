#pragma once

#include <functional>
#include <string>

#include "driver/game_driver.h"
#include "framework/ui/ui_system.h"
#include "player/thumb.h"

/// Finds its way about the game by touch, and takes the pictures.
class Tourist {
public:
    Tourist(GameDriver& driver, std::string pictureFolder);

    /// Saves the screen under the next number and this name.
    void Photograph(std::string_view name);
    /// Also audits the layout of what is in front.
    void Snap(std::string_view name);
    /// As `Snap`, once entrances have played out.
    void Admire(std::string_view name);

    /// Throws if `done` does not come true within any battle's time.
    void WaitStillFor(std::string_view what, const std::function<bool()>& done);
    /// As `WaitStillFor`, but in a battle the leader roams meanwhile.
    void WaitFor(std::string_view what, const std::function<bool()>& done);
    /// Lets this much time pass, or less if the battle ends.
    void Roam(float seconds);

    template <class Window>
    static Window* Find() {
        auto* window = VelkFrame::UISystem::GetWindow<Window>();
        return window && window->UIEnable() ? window : nullptr;
    }
    template <class Window>
    Window& Await() {
        WaitFor(VelkFrame::FullName<Window>(), [] { return Find<Window>() != nullptr; });
        return *Find<Window>();
    }
    /// Clicks, and gives the window that this leads to.
    template <class Window>
    Window& Open(const engine::Component& control) {
        game.Click(control);
        return Await<Window>();
    }

    GameDriver& game;

private:
    std::string folder;
    int pictureCount = 0;
    Thumb thumb;
};
