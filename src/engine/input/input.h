#pragma once

#include <bitset>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace engine {

/// The keys that the game tells apart.
enum class Key { W, A, S, D, Up, Left, Down, Right, L, Escape, Other };

/// One thing that a finger or the mouse did.
struct PointerInput {
    enum class Action {
        Move,
        Down,
        Up,
        Leave,  ///< The finger has lifted, or the mouse has left the window: nothing is hovered any more.
    };
    static constexpr int kMouse = 0;
    /// The pointer of a click that a key gives (see `Shortcut`).
    static constexpr int kKeyboard = -1;

    Action action = Action::Move;
    /// `kMouse`, or one number for each finger.
    int pointer = kMouse;
    /// Pixels from the screen's top left corner.
    Vec2 position{0};
};

inline constexpr std::string_view kHorizontalAxis = "Horizontal";
inline constexpr std::string_view kVerticalAxis = "Vertical";

/// What the player does. The window, or a program that plays, feeds it; the game sees it at the next step.
class Input {
public:
    void Feed(PointerInput event) { queuedPointers.push_back(event); }
    void FeedKey(Key key, bool down) { queuedKeys.emplace_back(key, down); }

    bool KeyWentDown(Key key) const { return wentDown[static_cast<std::size_t>(key)]; }
    /// A key or a pointer was pressed in this frame.
    bool AnyKeyWentDown() const { return anyWentDown; }
    /// From -1 to 1: the on-screen joystick while it is pushed, else W, A, S, D and the arrows.
    float AxisRaw(std::string_view axis) const;
    /// Eases towards `AxisRaw`.
    float Axis(std::string_view axis) const;

    void SetStick(Vec2 deflection) { stick = deflection; }
    const std::vector<PointerInput>& PointerInputs() const { return pointers; }
    void BeginFrame(float seconds);

private:
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Other) + 1;
    Vec2 RawAxes() const;

    std::vector<PointerInput> queuedPointers;
    std::vector<PointerInput> pointers;
    std::vector<std::pair<Key, bool>> queuedKeys;
    std::bitset<kKeyCount> held;
    std::bitset<kKeyCount> wentDown;
    bool anyWentDown = false;
    Vec2 stick{0};
    Vec2 smoothed{0};
};

inline Input& Controls() {
    return WorldState<Input>();
}

}  // namespace engine
