#pragma once

#include <SDL.h>

namespace engine {

/// Tells the game when another program has taken its window away, so that it ends as a close does. SDL passes over the
/// window system's word that the window was destroyed, so that a game resting while minimised would sleep on, holding
/// the save's lock; and the system then refuses every request about the window, which would end the process at once.
namespace window_loss {

/// Lets the refusals about the watched window pass quietly, and every other error go on as before. Call it before
/// SDL's video starts: SDL sets a handler of its own over it, which hands on to it the errors that SDL leaves alone.
void Prepare();

/// Watches this window, until another is watched; and has SDL hand on the window system's own events.
void Watch(SDL_Window& window);

/// Whether this event says that the watched window is gone.
bool Tells(const SDL_Event& event);

}  // namespace window_loss
}  // namespace engine
