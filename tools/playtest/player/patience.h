#pragma once

#include <functional>
#include <string_view>

#include "framework/ui/ui_system.h"

class GameDriver;

/// The window, if it is open.
template <class Window>
Window* OpenWindow() {
    auto* window = VelkFrame::UISystem::GetWindow<Window>();
    return window && window->UIEnable() ? window : nullptr;
}

/// Lets the game run until `done`. Throws, naming `what`, when no player would wait any longer.
void WaitUntil(GameDriver& game, std::string_view what, const std::function<bool()>& done);

template <class Window>
Window& WaitFor(GameDriver& game) {
    WaitUntil(game, VelkFrame::FullName<Window>(), [] { return OpenWindow<Window>() != nullptr; });
    return *OpenWindow<Window>();
}

/// Waits until the control can be reached, takes a moment to find it, and taps it.
void Press(GameDriver& game, const engine::Component& control);

/// Takes a moment to read, and taps the middle of the screen.
void TapToGoOn(GameDriver& game);
