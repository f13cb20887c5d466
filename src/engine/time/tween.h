#pragma once

#include <array>
#include <functional>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;

enum class Ease { Linear, OutQuad };
enum class Loop {
    Yoyo,         ///< There and back.
    Incremental,  ///< Each loop starts where the last one ended.
};

/// Names a value that changes over scaled time. It ends with its target's destruction, but not with its deactivation.
class Tween {
public:
    Tween() = default;
    explicit Tween(Handle<Tween> tween) : id(tween) {}

    /// The default is `OutQuad`.
    Tween SetEase(Ease ease) const;
    /// Loops for ever.
    Tween SetLoop(Loop loop) const;
    Tween OnComplete(std::function<void()> call) const;
    /// Stops it where it is, without completing it.
    void Kill() const;
    bool IsRunning() const;

private:
    Handle<Tween> id;
};

using TweenValue = std::array<float, 4>;
using TweenSetter = void (*)(Object& target, const TweenValue& value);

/// What the named tweens, here and beside the components that they change, are made of.
Tween StartTween(Object& target, TweenValue from, TweenValue to, float seconds, TweenSetter set);
void KillTweens(const Object& target);

Tween TweenMove(Node& node, Vec3 to, float seconds);
Tween TweenMoveY(Node& node, float to, float seconds);
Tween TweenLocalMove(Node& node, Vec3 to, float seconds);
Tween TweenLocalMoveY(Node& node, float to, float seconds);
Tween TweenLocalRotation(Node& node, float toDegrees, float seconds);

/// For any component with a `color`.
template <class T>
Tween TweenColor(T& target, Color to, float seconds) {
    const Color from = target.color;
    return StartTween(
        target, {from.r, from.g, from.b, from.a}, {to.r, to.g, to.b, to.a}, seconds,
        [](Object& object, const TweenValue& v) { static_cast<T&>(object).color = {v[0], v[1], v[2], v[3]}; });
}

/// For any component with an `alpha`.
template <class T>
Tween TweenFade(T& target, float to, float seconds) {
    return StartTween(target, {target.alpha}, {to}, seconds,
                      [](Object& object, const TweenValue& v) { static_cast<T&>(object).alpha = v[0]; });
}

}  // namespace engine
