#pragma once

#include <optional>
#include <set>
#include <vector>

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {

/// Hands the system's mouse, touch and key events on to the world's input.
class InputFeeder {
public:
    /// `windowSize` is in the system's own units, which are larger than pixels on a dense display.
    void Handle(const SDL_Event& event, Vec2 windowSize);

private:
    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(SDL_Scancode code, bool down);
    void ReleaseKeys();

    /// A finger's pointer number follows from its place here; places are used again.
    std::vector<std::optional<Finger>> fingers;
    std::set<SDL_Scancode> heldKeys;
    Vec2 mouse{0};
    bool mouseHeld = false;
};

}  // namespace engine
