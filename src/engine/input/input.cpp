/*
 * Gathers key and pointer events as they are fed and applies them together in `BeginFrame`, so
 * that every query within a frame sees the same keys and pointers. The stick skips the queue and
 * counts for `AxisRaw` at once.
 */
#include "engine/input/input.h"

#include <stdexcept>
#include <string>

#include <glm/common.hpp>

namespace engine {

namespace {

/// How much of its range a smoothed axis covers in a second.
constexpr float kAxisSpeed = 3;

float Along(Vec2 axes, std::string_view axis) {
    if (axis == kHorizontalAxis) return axes.x;
    if (axis == kVerticalAxis) return axes.y;
    throw std::invalid_argument("there is no input axis \"" + std::string(axis) + "\"");
}

}  // namespace

void Input::BeginFrame(float seconds) {
    wentDown.reset();
    // A key pressed and released between two frames ends up not held, but still counts as having
    // gone down.
    for (const auto& [key, down] : queuedKeys) {
        held[static_cast<std::size_t>(key)] = down;
        if (down) wentDown.set(static_cast<std::size_t>(key));
    }
    queuedKeys.clear();

    std::swap(pointers, queuedPointers);
    queuedPointers.clear();

    anyWentDown = wentDown.any();
    for (const PointerInput& input : pointers) anyWentDown |= input.action == PointerInput::Action::Down;
    // Each axis moves by at most 3 * seconds and stops exactly at its target: 0.06 in a step of
    // 0.02 seconds.
    smoothed += glm::clamp(RawAxes() - smoothed, -kAxisSpeed * seconds, kAxisSpeed * seconds);
}

Vec2 Input::RawAxes() const {
    if (stick != Vec2(0)) return stick;
    const auto either = [this](Key a, Key b) {
        return held[static_cast<std::size_t>(a)] || held[static_cast<std::size_t>(b)] ? 1.f : 0.f;
    };
    // Opposite keys cancel out.
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

float Input::AxisRaw(std::string_view axis) const {
    return Along(RawAxes(), axis);
}

float Input::Axis(std::string_view axis) const {
    return Along(smoothed, axis);
}

}  // namespace engine
