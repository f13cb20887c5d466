#pragma once

#include "framework/event/event_module.h"

namespace VelkFrame {

/// The game's event bus: see `EventModule`. It outlasts scenes, so whoever adds a listener removes it again.
class EventSystem {
public:
    template <class F>
    static void AddEventListener(std::string_view eventName, F listener) {
        Shared().AddEventListener(eventName, listener);
    }
    template <class F>
    static void RemoveEventListener(std::string_view eventName, F listener) {
        Shared().RemoveEventListener(eventName, listener);
    }
    template <class... Args>
    static void EventTrigger(std::string_view eventName, const Args&... args) {
        Shared().EventTrigger(eventName, args...);
    }
    static void RemoveEvent(std::string_view eventName) { Shared().RemoveEvent(eventName); }
    static void Clear() { Shared().Clear(); }

    /// For looking at who listens.
    static const EventModule& Module() { return Shared(); }

private:
    static EventModule& Shared();
};

}  // namespace VelkFrame
