#include "engine/platform/window_loss.h"

#include <SDL_syswm.h>

namespace engine::window_loss {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

/// The window that SDL made for the game, which nothing but SDL's own quitting destroys.
::Window watched = 0;
XErrorHandler previous = nullptr;

/// A window that another program destroyed is refused by its number; every other error goes on as before.
int PassOverTheWatchedWindow(Display* display, XErrorEvent* error) {
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (watched != 0 && error->resourceid == watched && gone) return 0;
    return previous ? previous(display, error) : 0;
}

}  // namespace

void Prepare() {
    static const bool prepared = [] {
        // SDL keeps the library loaded once its video runs on it, and the game can start where there is none.
        void* const library = SDL_LoadObject("libX11.so.6");
        if (!library) return false;
        using Setter = XErrorHandler (*)(XErrorHandler);
        if (const auto setter = reinterpret_cast<Setter>(SDL_LoadFunction(library, "XSetErrorHandler"))) {
            previous = setter(PassOverTheWatchedWindow);
        }
        return true;
    }();
    static_cast<void>(prepared);
}

void Watch(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    watched = info.info.x11.window;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool Tells(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
    const XEvent& said = event.syswm.msg->msg.x11.event;
    return said.type == DestroyNotify && watched != 0 && said.xdestroywindow.window == watched;
}

#else

void Prepare() {}
void Watch(SDL_Window&) {}
bool Tells(const SDL_Event&) {
    return false;
}

#endif

}  // namespace engine::window_loss
