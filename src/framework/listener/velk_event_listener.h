#pragma once

#include <map>
#include <typeinfo>

#include "engine/physics/collider.h"
#include "engine/ui/pointer_event.h"
#include "framework/dispatch/delegate.h"
#include "framework/listener/velk_event_listener_event_infos.h"
#include "framework/listener/velk_event_type.h"

namespace VelkFrame {

/// The extra argument of an action that takes none.
struct NoArgs {};

/// The type of an action's extra argument, which follows the event's data.
template <class F>
using ArgsOf = std::remove_cvref_t<
    std::tuple_element_t<1, decltype(std::tuple_cat(std::declval<ParametersOf<F>>(), std::tuple<NoArgs, NoArgs>()))>>;

/// Passes what happens to its node on to registered actions, which stay while the node is parked.
/// An action is a `Bind`, a function or a small lambda that takes `(T& data, args)`, `(T& data)` or nothing. All
/// actions under one number take the same `T`: another throws `std::invalid_argument` and changes nothing.
class VelkEventListener : public engine::Component {
public:
    /// `args` is a few pointers, numbers or `Ref`s at most.
    template <class T, class F>
    void AddListener(EventNumber number, F action, ArgsOf<F> args = {}) {
        Add(number, typeid(T), {InlineValue::Of(action), InlineValue::Of(args), &Call<T, F>});
    }
    /// Takes out the action's first registration, whatever its argument.
    template <class T, class F>
    void RemoveListener(EventNumber number, F action) {
        Remove(number, typeid(T), InlineValue::Of(action));
    }
    void RemoveAllListener(EventNumber number);
    void RemoveAllListener();
    /// Also reaches the actions that are added on the way.
    template <class T>
    void TriggerAction(EventNumber number, T&& eventData) {
        if constexpr (std::is_const_v<std::remove_reference_t<T>>) {
            TriggerAction(number, std::remove_cvref_t<T>(eventData));
        } else {
            Trigger(number, typeid(T), &eventData);
        }
    }

    std::size_t ListenerCount(EventNumber number) const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

private:
    template <class T, class F>
    static void Call(const VelkEventListenerEventInfo& info, [[maybe_unused]] void* eventData) {
        const F& action = info.action.As<F>();
        constexpr std::size_t parameters = std::tuple_size_v<ParametersOf<F>>;
        if constexpr (parameters == 0) {
            action();
        } else if constexpr (parameters == 1) {
            action(*static_cast<T*>(eventData));
        } else {
            action(*static_cast<T*>(eventData), info.arg.As<ArgsOf<F>>());
        }
    }
    void Add(EventNumber number, const std::type_info& dataType, const VelkEventListenerEventInfo& info);
    void Remove(EventNumber number, const std::type_info& dataType, const InlineValue& action);
    void Trigger(EventNumber number, const std::type_info& dataType, void* eventData);
    /// Null for a number that was never used; throws when it is in use with other data.
    VelkEventListenerEventInfos* Find(EventNumber number, const std::type_info& dataType);

    /// Its lists stay where they are when an action adds another number.
    std::map<int, VelkEventListenerEventInfos, std::less<>,
             engine::SmallAllocator<std::pair<const int, VelkEventListenerEventInfos>>>
        eventInfoDic;
};

}  // namespace VelkFrame
