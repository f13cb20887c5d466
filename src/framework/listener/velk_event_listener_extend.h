/*
 * Offers static shorthands that hook, unhook and raise events on the `VelkEventListener` of a
 * node. Calling one of the adder constants runs `AddEventListener`, which fetches or creates the
 * listener and registers the action under the kind's number with that kind's data type. The
 * matching removal constant is taken from the adder itself, so the two agree on number and type.
 * Adding and raising create a missing listener, while the removals only look one up.
 */
#pragma once

#include "framework/listener/velk_event_listener.h"
#include "framework/root/node_of.h"

namespace VelkFrame {

/// Hooks actions to a node through any of its components, and adds the `VelkEventListener` where it is missing:
/// `VelkEventListenerExtend::OnTriggerEnter2D(collider, Bind<&Foo::OnTouch>(this))`.
class VelkEventListenerExtend {
    // An empty function object: the kind and the data type are fixed in its type, so a caller
    // names only the component and the action.
    template <VelkEventType Kind, class T>
    struct Remover {
        template <class F>
        void operator()(NodeOf com, F action) const {
            // Registrations are matched by the action alone, whatever extra argument they were
            // given. One call takes out one registration, so an action that was hooked twice needs
            // two calls.
            RemoveEventListener<T>(com, Kind, action);
        }
    };
    // The counterpart of `Remover`, with the same two values fixed in its type.
    template <VelkEventType Kind, class T>
    struct Adder {
        // `F` is deduced from the action alone, and `args` is then converted to the type the
        // action asks for. For an action that takes `(PointerEvent&, int)` that type is `int`; for
        // one with a single parameter or none it is `NoArgs`, and the default fits.
        template <class F>
        void operator()(NodeOf com, F action, ArgsOf<F> args = {}) const {
            AddEventListener<T>(com, Kind, action, args);
        }
        // Built from the same `Kind` and `T`, because a removal under another data type would be
        // refused by the listener.
        static constexpr Remover<Kind, T> remover{};
    };
    using Kind = VelkEventType;

public:
    // The node has to exist here: unlike `Find`, this does not test `com.Get()` first.
    static VelkEventListener& GetOrAddVelkEventListener(NodeOf com) { return com->GetOrAdd<VelkEventListener>(); }

    // `T` stands first because it cannot be deduced and has to be written out, as in
    // `AddEventListener<Foo>(com, 7, action)`. The first `T` used under a number binds the later
    // ones.
    template <class T, class F>
    static void AddEventListener(NodeOf com, EventNumber number, F action, ArgsOf<F> args = {}) {
        GetOrAddVelkEventListener(com).AddListener<T>(number, action, args);
    }
    /// The removals do nothing for a node that is gone or has no listener.
    template <class T, class F>
    static void RemoveEventListener(NodeOf com, EventNumber number, F action) {
        // `T` must be the type the action was hooked with, even though no data is passed here.
        if (VelkEventListener* listener = Find(com)) listener->RemoveListener<T>(number, action);
    }
    static void RemoveAllListener(NodeOf com, EventNumber number) {
        if (VelkEventListener* listener = Find(com)) listener->RemoveAllListener(number);
    }
    static void RemoveAllListener(NodeOf com) {
        if (VelkEventListener* listener = Find(com)) listener->RemoveAllListener();
    }
    // The type of `eventData` has to be exactly the one the actions were hooked with: `1` raises
    // an `int`, `1.0f` a `float`. A variable that is not const reaches the actions itself, so they
    // can change it, while a const one is copied first. Custom numbers should stay out of -10022
    // to -10001, which the built-in kinds use.
    template <class T>
    static void TriggerCustomEvent(NodeOf com, int customEventTypeInt, T&& eventData) {
        GetOrAddVelkEventListener(com).TriggerAction(customEventTypeInt, std::forward<T>(eventData));
    }

    // Each kind with its data. They are called like functions: `(com, action)` or `(com, action, args)`.
    static constexpr Adder<Kind::OnMouseEnter, engine::PointerEvent> OnMouseEnter{};
    static constexpr Adder<Kind::OnMouseExit, engine::PointerEvent> OnMouseExit{};
    static constexpr Adder<Kind::OnClick, engine::PointerEvent> OnClick{};
    static constexpr Adder<Kind::OnClickDown, engine::PointerEvent> OnClickDown{};
    static constexpr Adder<Kind::OnClickUp, engine::PointerEvent> OnClickUp{};
    static constexpr Adder<Kind::OnDrag, engine::PointerEvent> OnDrag{};
    static constexpr Adder<Kind::OnBeginDrag, engine::PointerEvent> OnBeginDrag{};
    static constexpr Adder<Kind::OnEndDrag, engine::PointerEvent> OnEndDrag{};
    // From here on the data type differs between the 3D and the 2D kinds, so an action that takes
    // data has to suit the kind it is hooked to.
    static constexpr Adder<Kind::OnCollisionEnter, Collision3D> OnCollisionEnter{};
    static constexpr Adder<Kind::OnCollisionStay, Collision3D> OnCollisionStay{};
    static constexpr Adder<Kind::OnCollisionExit, Collision3D> OnCollisionExit{};
    static constexpr Adder<Kind::OnCollisionEnter2D, Collision2D> OnCollisionEnter2D{};
    static constexpr Adder<Kind::OnCollisionStay2D, Collision2D> OnCollisionStay2D{};
    static constexpr Adder<Kind::OnCollisionExit2D, Collision2D> OnCollisionExit2D{};
    static constexpr Adder<Kind::OnTriggerEnter, Collider3D> OnTriggerEnter{};
    static constexpr Adder<Kind::OnTriggerStay, Collider3D> OnTriggerStay{};
    static constexpr Adder<Kind::OnTriggerExit, Collider3D> OnTriggerExit{};
    // These carry the engine's own collider, the type that the listener's `OnTrigger...` overrides
    // receive.
    static constexpr Adder<Kind::OnTriggerEnter2D, engine::Collider> OnTriggerEnter2D{};
    static constexpr Adder<Kind::OnTriggerStay2D, engine::Collider> OnTriggerStay2D{};
    static constexpr Adder<Kind::OnTriggerExit2D, engine::Collider> OnTriggerExit2D{};
    static constexpr Adder<Kind::OnReleaseAddressableAsset, engine::Node> OnReleaseAddressableAsset{};
    static constexpr Adder<Kind::OnDestroy, engine::Node> OnDestroy{};

    // Their removals: `(com, action)`.
    static constexpr auto RemoveOnMouseEnter = OnMouseEnter.remover;
    // `auto` copies the empty object out of its adder. A new kind needs a line in both lists, and
    // its data type is stated only in the first.
    static constexpr auto RemoveOnMouseExit = OnMouseExit.remover;
    static constexpr auto RemoveOnClick = OnClick.remover;
    static constexpr auto RemoveOnClickDown = OnClickDown.remover;
    static constexpr auto RemoveOnClickUp = OnClickUp.remover;
    static constexpr auto RemoveOnDrag = OnDrag.remover;
    static constexpr auto RemoveOnBeginDrag = OnBeginDrag.remover;
    static constexpr auto RemoveOnEndDrag = OnEndDrag.remover;
    static constexpr auto RemoveOnCollisionEnter = OnCollisionEnter.remover;
    static constexpr auto RemoveOnCollisionStay = OnCollisionStay.remover;
    static constexpr auto RemoveOnCollisionExit = OnCollisionExit.remover;
    static constexpr auto RemoveOnCollisionEnter2D = OnCollisionEnter2D.remover;
    static constexpr auto RemoveOnCollisionStay2D = OnCollisionStay2D.remover;
    static constexpr auto RemoveOnCollisionExit2D = OnCollisionExit2D.remover;
    static constexpr auto RemoveOnTriggerEnter = OnTriggerEnter.remover;
    static constexpr auto RemoveOnTriggerStay = OnTriggerStay.remover;
    static constexpr auto RemoveOnTriggerExit = OnTriggerExit.remover;
    static constexpr auto RemoveOnTriggerEnter2D = OnTriggerEnter2D.remover;
    static constexpr auto RemoveOnTriggerStay2D = OnTriggerStay2D.remover;
    static constexpr auto RemoveOnTriggerExit2D = OnTriggerExit2D.remover;
    static constexpr auto RemoveOnReleaseAddressableAsset = OnReleaseAddressableAsset.remover;
    static constexpr auto RemoveOnDestroy = OnDestroy.remover;

private:
    // Tests the node before reaching through it, and gives null for a missing listener instead of
    // adding one, so a removal leaves the node as it was.
    static VelkEventListener* Find(NodeOf com) { return com.Get() ? com->Get<VelkEventListener>() : nullptr; }
};

}  // namespace VelkFrame
