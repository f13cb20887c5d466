/*
 * Turns engine callbacks into numbered events and keeps the listeners of each number in
 * `eventInfoDic`. Pointer events arrive through `MouseEventRelay`, triggers and destruction
 * directly. `Add`, `Remove` and `Trigger` handle data whose type is erased, so all three pass
 * through `Find`, which compares the given type with the one the number carries.
 */
#include "framework/listener/velk_event_listener.h"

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
        // Leaves the switch for the final return, so every path yields a value.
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
        // The relay is added by the listener to its own node, which is why the lookup starts
        // there.
        GetNode().Get<VelkEventListener>()->TriggerAction(TypeOf(event.kind), event);
    }
};

}  // namespace

// The entry itself stays in the map; only its listeners go.
void VelkEventListener::RemoveAllListener(EventNumber number) {
    const auto found = eventInfoDic.find(number.value);
    if (found != eventInfoDic.end()) found->second.RemoveAll();
}

void VelkEventListener::RemoveAllListener() {
    for (auto& [number, infos] : eventInfoDic) infos.RemoveAll();
}

// Uses `find`, so asking about an unused number gives 0 without creating an entry.
std::size_t VelkEventListener::ListenerCount(EventNumber number) const {
    const auto found = eventInfoDic.find(number.value);
    return found == eventInfoDic.end() ? 0 : found->second.Count();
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

// The listeners are dropped last, or neither event would reach them. The release event goes out
// before the destroy event.
void VelkEventListener::OnDestroy() {
    TriggerAction(VelkEventType::OnReleaseAddressableAsset, GetNode());
    TriggerAction(VelkEventType::OnDestroy, GetNode());
    RemoveAllListener();
}

void VelkEventListener::Add(EventNumber number, const std::type_info& dataType,
                            const VelkEventListenerEventInfo& info) {
    // A type conflict throws here, before an entry, a listener or a relay is added. Null means
    // that the number is new, and the next line then creates its entry.
    VelkEventListenerEventInfos* infos = Find(number, dataType);
    (infos ? *infos : eventInfoDic[number.value]).AddListener(dataType, info);
    // However many pointer actions are added, the node gets one relay.
    if (dataType == typeid(engine::PointerEvent)) GetNode().GetOrAdd<MouseEventRelay>();
}

// An unused number is ignored, but a wrong data type throws even when the action was never added.
void VelkEventListener::Remove(EventNumber number, const std::type_info& dataType, const InlineValue& action) {
    if (VelkEventListenerEventInfos* infos = Find(number, dataType)) infos->RemoveListener(action);
}

// `eventData` must point to an object of `dataType`, since the pointer itself tells the listeners
// nothing about its type.
void VelkEventListener::Trigger(EventNumber number, const std::type_info& dataType, void* eventData) {
    if (const VelkEventListenerEventInfos* infos = Find(number, dataType)) infos->TriggerEvent(eventData);
}

VelkEventListenerEventInfos* VelkEventListener::Find(EventNumber number, const std::type_info& dataType) {
    const auto found = eventInfoDic.find(number.value);
    if (found == eventInfoDic.end()) return nullptr;
    // An entry that reports no type accepts any. Otherwise a number that carries a `PointerEvent`
    // throws when it is used with a `Collider`.
    if (const std::type_info* carried = found->second.DataType(); carried && *carried != dataType) {
        throw std::invalid_argument("event " + std::to_string(number.value) + " carries a " + FullName(*carried) +
                                    ", not a " + FullName(dataType));
    }
    return &found->second;
}

}  // namespace VelkFrame
