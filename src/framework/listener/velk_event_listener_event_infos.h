#pragma once

#include <typeinfo>

#include "engine/core/small_memory.h"
#include "framework/dispatch/inline_value.h"

namespace VelkFrame {

/// One registration of an action, with its extra argument.
struct VelkEventListenerEventInfo {
    void TriggerEvent(void* eventData) const { call(*this, eventData); }

    InlineValue action;
    InlineValue arg;
    /// Knows the types of the two values, and of the event's data.
    void (*call)(const VelkEventListenerEventInfo& self, void* eventData);
};

/// The registrations under one event number, in order. All of them take the same type of data.
class VelkEventListenerEventInfos {
public:
    void AddListener(const std::type_info& eventDataType, const VelkEventListenerEventInfo& info);
    /// Takes out the action's first registration.
    void RemoveListener(const InlineValue& action);
    /// Also frees the number for another type of data. The room is kept, so that hooking again allocates nothing.
    void RemoveAll();
    /// Walks by index, so it reaches actions that are added on the way.
    void TriggerEvent(void* eventData) const;

    /// Null while the number is free.
    const std::type_info* DataType() const { return dataType; }
    std::size_t Count() const { return eventList.size(); }

private:
    const std::type_info* dataType = nullptr;
    engine::SmallVector<VelkEventListenerEventInfo> eventList;
};

}  // namespace VelkFrame
