#include "framework/listener/velk_event_listener.h"

#include <algorithm>
#include <stdexcept>

#include "framework/root/type_name.h"

namespace VelkFrame {
namespace {

VelkEventType TypeOf(engine::PointerEvent::Kind kind) {
    using enum engine::PointerEvent::Kind;
    switch (kind) {
        case Enter:
            return VelkEventType::OnMouseEnter;
        case Exit:
            return VelkEventType::OnMouseExit;
        case Down:
            return VelkEventType::OnClickDown;
        case Up:
            return VelkEventType::OnClickUp;
        case Click:
            return VelkEventType::OnClick;
        case BeginDrag:
            return VelkEventType::OnBeginDrag;
        case Drag:
            return VelkEventType::OnDrag;
        case EndDrag:
            break;
    }
    return VelkEventType::OnEndDrag;
}

/// Hands pointer events to the listener. A node that handles them takes the presses on its children, so this is added
/// only with the first pointer action: a copy that merely has a release action must not keep them from a button above.
class MouseEventRelay : public engine::Component {
public:
    void OnPointer(const engine::PointerEvent& event) override {
        GetNode().Get<VelkEventListener>()->TriggerAction(TypeOf(event.kind), event);
    }
};

auto* InfosOf(auto& table, EventNumber number) {
    const auto found =
        std::find_if(table.begin(), table.end(), [number](const auto& infos) { return infos.number == number; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

void VelkEventListener::RemoveAllListener(EventNumber number) {
    if (VelkEventListenerEventInfos* infos = InfosOf(eventInfoDic, number)) {
        infos->eventList.clear();
        infos->dataType = nullptr;
    }
}

void VelkEventListener::RemoveAllListener() {
    for (const VelkEventListenerEventInfos& infos : eventInfoDic) RemoveAllListener(infos.number);
}

std::size_t VelkEventListener::ListenerCount(EventNumber number) const {
    const VelkEventListenerEventInfos* infos = InfosOf(eventInfoDic, number);
    return infos ? infos->eventList.size() : 0;
}

void VelkEventListener::OnTriggerEnter(engine::Collider& other) {
    TriggerAction(VelkEventType::OnTriggerEnter2D, other);
}

void VelkEventListener::OnTriggerStay(engine::Collider& other) {
    TriggerAction(VelkEventType::OnTriggerStay2D, other);
}

void VelkEventListener::OnTriggerExit(engine::Collider& other) {
    TriggerAction(VelkEventType::OnTriggerExit2D, other);
}

void VelkEventListener::OnDestroy() {
    TriggerAction(VelkEventType::OnReleaseAddressableAsset, GetNode());
    TriggerAction(VelkEventType::OnDestroy, GetNode());
    RemoveAllListener();
}

void VelkEventListener::Add(EventNumber number, const std::type_info& dataType,
                            const VelkEventListenerEventInfo& info) {
    VelkEventListenerEventInfos* infos = Find(number, dataType);
    if (!infos) infos = &eventInfoDic.emplace_back(VelkEventListenerEventInfos{number, nullptr, {}});
    infos->dataType = &dataType;
    infos->eventList.push_back(info);
    if (dataType == typeid(engine::PointerEvent)) GetNode().GetOrAdd<MouseEventRelay>();
}

void VelkEventListener::Remove(EventNumber number, const std::type_info& dataType, const InlineValue& action) {
    VelkEventListenerEventInfos* infos = Find(number, dataType);
    if (!infos) return;
    auto& list = infos->eventList;
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& info) { return info.action == action; });
    if (found != list.end()) list.erase(found);
}

void VelkEventListener::Trigger(EventNumber number, const std::type_info& dataType, void* eventData) {
    // An action may change the table, so the list is looked up for each step and the entry is called as a copy.
    for (std::size_t i = 0;; ++i) {
        const VelkEventListenerEventInfos* infos = Find(number, dataType);
        if (!infos || i >= infos->eventList.size()) return;
        const VelkEventListenerEventInfo info = infos->eventList[i];
        info.call(info, eventData);
    }
}

VelkEventListener::VelkEventListenerEventInfos* VelkEventListener::Find(EventNumber number,
                                                                        const std::type_info& dataType) {
    VelkEventListenerEventInfos* infos = InfosOf(eventInfoDic, number);
    if (infos && infos->dataType && *infos->dataType != dataType) {
        throw std::invalid_argument("event " + std::to_string(number.value) + " carries a " +
                                    FullName(*infos->dataType) + ", not a " + FullName(dataType));
    }
    return infos;
}

}  // namespace VelkFrame
