#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

/// Throws `failure` together with SDL's reason.
[[noreturn]] inline void ThrowSdlError(const std::string& failure) {
    throw std::runtime_error(failure + ": " + SDL_GetError());
}

/// Takes over what SDL has made, and throws if it has made nothing.
template <class T>
SdlHandle<T> Own(T* made, const std::string& failure) {
    if (!made) ThrowSdlError(failure);
    return SdlHandle<T>(made);
}

}  // namespace engine
