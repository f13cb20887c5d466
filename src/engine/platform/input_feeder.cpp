/*
 * Translates SDL events into pointer and key feeds for the world's controls. Handle sorts an event
 * by its type: mouse and finger points become a share of the window and then, through ToScreen,
 * pixels of the screen, while keys go through HandleKey. What is held is remembered between
 * events, so that a key's release is fed only after its press, and a finger keeps one pointer
 * number from touch to lift.
 */
#include "engine/platform/input_feeder.h"

#include <algorithm>

namespace engine {
namespace {

using Action = PointerInput::Action;

/// By place on the keyboard, so that the four letters form a cross in every layout.
Key KeyAt(SDL_Scancode code) {
    // clang-format off
    switch (code) {
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_L: return Key::L;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        default: return Key::Other;
    }
    // clang-format on
}

/// From a point given as a share of the window's width and height to pixels of the screen, which may lie between bars.
Vec2 ToScreen(Vec2 inWindow) {
    const World& world = World::Current();
    // With a window 2000 pixels wide and the screen's corner at x = 200, a share of 0.05 gives 100
    // - 200 = -100, a point in the bar left of the screen.
    return inWindow * Vec2(world.WindowSize()) - Vec2(world.ScreenCorner());
}

}  // namespace

void InputFeeder::Handle(const SDL_Event& event, Vec2 windowSize) {
    const auto feedMouse = [&](Action action, Vec2 point) {
        // Kept because a leave event brings no position, and is fed with this last one.
        mouse = ToScreen(point / windowSize);
        Controls().Feed({action, PointerInput::kMouse, mouse});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL marks mouse events that it makes from touches; the finger is fed by itself and
            // would otherwise count twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) feedMouse(Action::Move, {event.motion.x, event.motion.y});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseHeld = event.type == SDL_MOUSEBUTTONDOWN;
            feedMouse(mouseHeld ? Action::Down : Action::Up, {event.button.x, event.button.y});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) HandleKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseKeys();
            // A drag goes on outside the window.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !mouseHeld) {
                Controls().Feed({Action::Leave, PointerInput::kMouse, mouse});
            }
            break;
        default:
            break;
    }
}

void InputFeeder::HandleFinger(const SDL_TouchFingerEvent& event) {
    const std::optional finger = Finger(event.touchId, event.fingerId);
    auto place = std::ranges::find(fingers, finger);
    if (place == fingers.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        // The first place that a lifted finger left empty is taken before the list grows. If A and
        // B hold places 0 and 1 and A lifts, C gets place 0 and B keeps its number.
        place = std::ranges::find(fingers, std::optional<Finger>());
        if (place == fingers.end()) place = fingers.emplace(place);
        *place = finger;
    }
    const int pointer = PointerInput::kMouse + 1 + static_cast<int>(place - fingers.begin());
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERUP) {
        Controls().Feed({Action::Up, pointer, position});
        Controls().Feed({Action::Leave, pointer, position});
        // Emptied rather than erased, as erasing would shift the places, and so the pointer
        // numbers, of fingers still down.
        place->reset();
    } else {
        Controls().Feed({event.type == SDL_FINGERDOWN ? Action::Down : Action::Move, pointer, position});
    }
}

void InputFeeder::HandleKey(SDL_Scancode code, bool down) {
    const bool changed = down ? heldKeys.insert(code).second : heldKeys.erase(code) > 0;
    if (changed) Controls().FeedKey(KeyAt(code), down);
}

// HandleKey erases the key from the set, so the first one is looked up anew each time and the loop
// ends.
void InputFeeder::ReleaseKeys() {
    while (!heldKeys.empty()) HandleKey(*heldKeys.begin(), false);
}

}  // namespace engine
