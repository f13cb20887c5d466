#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/string_map.h"
#include "framework/dispatch/delegate_list.h"
#include "framework/pool/object_pool_module.h"

namespace VelkFrame {

/// The listeners of one event name.
class IEventInfo {
public:
    virtual ~IEventInfo() = default;
    /// Empties the entry, for the pool.
    virtual void Destory() = 0;
    virtual std::size_t ListenerCount() const = 0;
};

template <class... Args>
class MultipleParameterEventInfo final : public IEventInfo {
public:
    /// Starts a new or recycled entry with its first listener.
    void Init(const Delegate<const Args&...>& listener) { action.Add(listener); }
    void Destory() override { action.Clear(); }
    std::size_t ListenerCount() const override { return action.Count(); }

    DelegateList<const Args&...> action;
};

using EventInfo = MultipleParameterEventInfo<>;

/// The type under which an argument travels: its plain type, and `std::string` for every kind of text.
template <class T>
using EventArgument =
    std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, std::remove_cvref_t<T>>;

/// Events by name, with any number of arguments. The first listener of a name fixes its argument types; using the
/// name with others throws `std::invalid_argument` and changes nothing.
class EventModule {
public:
    /// The argument types are those of the listener: a `Bind`, a function or a small lambda.
    template <class F>
    void AddEventListener(std::string_view eventName, F listener) {
        using Entry = typename EntryFor<ParametersOf<F>>::Type;
        if (const auto entry = Find<Entry>(eventName)) {
            entry->action.Add(listener);
            return;
        }
        const auto entry = objectPoolModule.GetOrNew<Entry>();
        entry->Init(listener);
        eventInfoDic.emplace(eventName, entry);
    }
    /// Takes out the listener's latest registration.
    template <class F>
    void RemoveEventListener(std::string_view eventName, F listener) {
        if (const auto entry = Find<typename EntryFor<ParametersOf<F>>::Type>(eventName))
            entry->action.Remove(listener);
    }
    /// Calls the listeners that are registered now, in order.
    template <class... Args>
    void EventTrigger(std::string_view eventName, const Args&... args) {
        using Entry = typename EntryFor<std::tuple<const Args&...>>::Type;
        if (const auto entry = Find<Entry>(eventName)) {
            entry->action.Invoke(static_cast<const EventArgument<const Args&>&>(Converted(args))...);
        }
    }
    /// Drops the name with all its listeners.
    void RemoveEvent(std::string_view eventName);
    void Clear();

    std::size_t ListenerCount(std::string_view eventName) const;
    const engine::StringMap<std::shared_ptr<IEventInfo>>& Events() const { return eventInfoDic; }

private:
    template <class Parameters>
    struct EntryFor;
    template <class... Args>
    struct EntryFor<std::tuple<Args...>> {
        using Type = MultipleParameterEventInfo<EventArgument<Args>...>;
    };

    /// The argument itself, unless it is text that has yet to become a `std::string`.
    template <class T>
    static decltype(auto) Converted(const T& argument) {
        if constexpr (std::is_same_v<T, EventArgument<const T&>>) {
            return (argument);
        } else {
            return EventArgument<const T&>(argument);
        }
    }
    template <class Entry>
    std::shared_ptr<Entry> Find(std::string_view eventName) const {
        return std::static_pointer_cast<Entry>(Find(eventName, typeid(Entry)));
    }
    std::shared_ptr<IEventInfo> Find(std::string_view eventName, const std::type_info& entryType) const;

    ObjectPoolModule objectPoolModule;
    engine::StringMap<std::shared_ptr<IEventInfo>> eventInfoDic;
};

}  // namespace VelkFrame
