#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/time/routine.h"

namespace engine {

class Collider;
class Node;
struct PointerEvent;

/// A piece of behaviour on a node. The engine calls the hooks that a class overrides, and spends nothing on the others.
class Component : public Object {
public:
    /// Not yet known in the constructor: use `OnCreate`.
    Node& GetNode() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Alive, enabled and on a node that is active in the tree: between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return awake; }

    /// Runs at once until its first wait, and ends when the node is deactivated. On an inactive node it never starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// After `seconds` of scaled time, even if the node is inactive by then; never once it is destroyed.
    void CallLater(float seconds, std::function<void()> call);
    void CancelCalls() { ++callEpoch; }

    /// Once the whole template or scene stands, also on inactive nodes.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame in which it is active.
    virtual void OnStart() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After routines, delayed calls and tweens: where animation and particles move on.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// The node's tree and every `Ref` into it still stand.
    virtual void OnDestroy() {}

    /// A collider on this node meets another.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// Overriding this makes the node take the presses that land on it or on its children.
    virtual void OnPointer(const PointerEvent& /*event*/) {}
    /// The particle system on this node has run out.
    virtual void OnParticlesStopped() {}

    enum Hook : std::uint8_t { kStart, kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kPointer };
    bool Overrides(Hook hook) const { return (hooks >> hook & 1) != 0; }

private:
    friend class DelayedCalls;
    friend class Lifecycle;
    friend class Node;

    template <class T>
    static constexpr std::uint8_t HooksOf() {
        using Plain = void (Component::*)();
        using Pointer = void (Component::*)(const PointerEvent&);
        // A hook that `T` does not declare keeps the member-pointer type of this base.
        // clang-format off
        const bool start = !requires { { &T::OnStart } -> std::same_as<Plain>; };
        const bool fixed = !requires { { &T::FixedUpdate } -> std::same_as<Plain>; };
        const bool update = !requires { { &T::Update } -> std::same_as<Plain>; };
        const bool animate = !requires { { &T::Animate } -> std::same_as<Plain>; };
        const bool late = !requires { { &T::LateUpdate } -> std::same_as<Plain>; };
        const bool pointer = !requires { { &T::OnPointer } -> std::same_as<Pointer>; };
        // clang-format on
        return static_cast<std::uint8_t>(start << kStart | fixed << kFixedUpdate | update << kUpdate |
                                         animate << kAnimate | late << kLateUpdate | pointer << kPointer);
    }
    /// Runs `OnEnable` or `OnDisable` if the state calls for it.
    void Refresh();

    Node* owner = nullptr;
    std::uint32_t callEpoch = 0;
    std::uint8_t hooks = 0;
    /// The hooks in whose lists it stands.
    std::uint8_t listed = 0;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool awake = false;
};

}  // namespace engine
