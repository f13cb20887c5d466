#include "engine/platform/video_system.h"

#include <csignal>
#include <string_view>

#include <signal.h>

#include "engine/platform/sdl_handle.h"
#include "engine/platform/window_loss.h"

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

/// A terminal that closes ends the game as a request to end it does, which SDL turns into a quit after the frame;
/// the hang-up itself would end the game at once, even in the middle of a save.
void EndAsTerminated(int) {
    std::raise(SIGTERM);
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
        window_loss::Prepare();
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
    // Only where SDL turns the request to end into a quit, and where nothing else has taken the hang-up: a player who
    // started the game so as to ignore hang-ups keeps it so.
    if (!offscreen && !SDL_GetHintBoolean(SDL_HINT_NO_SIGNAL_HANDLERS, SDL_FALSE)) {
        struct sigaction hangUp{};
        sigaction(SIGHUP, nullptr, &hangUp);
        catchesHangUp = hangUp.sa_handler == SIG_DFL;
        if (catchesHangUp) std::signal(SIGHUP, EndAsTerminated);
    }
}

VideoSystem::~VideoSystem() {
    // Once SDL has quit, the request to end would end the game at once again.
    if (catchesHangUp) std::signal(SIGHUP, SIG_DFL);
    SDL_Quit();
}

}  // namespace engine
