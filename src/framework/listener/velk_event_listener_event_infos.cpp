#include "framework/listener/velk_event_listener_event_infos.h"

#include <algorithm>

namespace VelkFrame {

void VelkEventListenerEventInfos::AddListener(const std::type_info& eventDataType,
                                              const VelkEventListenerEventInfo& info) {
    dataType = &eventDataType;
    eventList.push_back(info);
}

void VelkEventListenerEventInfos::RemoveListener(const InlineValue& action) {
    const auto found =
        std::find_if(eventList.begin(), eventList.end(), [&](const auto& info) { return info.action == action; });
    if (found != eventList.end()) eventList.erase(found);
}

void VelkEventListenerEventInfos::RemoveAll() {
    eventList.clear();
    dataType = nullptr;
}

void VelkEventListenerEventInfos::TriggerEvent(void* eventData) const {
    // An action may change the list, so it is called as a copy; it may even give the number to another type of data.
    const std::type_info* raised = dataType;
    for (std::size_t i = 0; i < eventList.size() && *dataType == *raised; ++i) {
        VelkEventListenerEventInfo(eventList[i]).TriggerEvent(eventData);
    }
}

}  // namespace VelkFrame
