#pragma once

#include <SDL.h>

namespace engine {

/// Lets the game's window be taken away by another program without ending the game unsaved. SDL passes over the
/// window system's word that the window was destroyed, so that a game resting while minimised would sleep on; and the
/// system then refuses every request about the window, which would end the process.
namespace window_loss {

/// Lets those refusals pass quietly. Call it before SDL's video starts, so that SDL hands on to it the errors that it
/// does not handle itself, and puts it back before it closes the display.
void Prepare();

/// Watches this window, until another is watched; and has SDL hand on the window system's own events.
void Watch(SDL_Window& window);

/// Whether this event says that the watched window is gone.
bool Tells(const SDL_Event& event);

}  // namespace window_loss
}  // namespace engine
