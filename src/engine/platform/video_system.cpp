#include "engine/platform/video_system.h"

#include <string_view>

#include "engine/platform/sdl_handle.h"

namespace engine {
namespace {

/// The drivers that show something. Left to itself, SDL would fall back on one that does not.
std::string VisibleDrivers() {
    std::string names;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        // Without this folder Wayland cannot work, and its library prints a complaint of its own.
        if (name == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
        names.append(names.empty() ? "" : ",").append(name);
    }
    return names;
}

}  // namespace

VideoSystem::VideoSystem(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events that SDL would turn an interrupt into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // The environment's `SDL_VIDEODRIVER` overrules this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, VisibleDrivers().c_str());
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on (" + reason + ")");
    }
    // An input method, as for Chinese, would swallow the letter keys.
    SDL_StopTextInput();
}

VideoSystem::~VideoSystem() {
    SDL_Quit();
}

}  // namespace engine
