/*
 * Looks up, checks and recycles the entries that hold each event name's listeners; the templates
 * in the header reach them through `Find`.
 */
#include "framework/event/event_module.h"

#include <stdexcept>

namespace VelkFrame {

// `Clear` passes a view of the entry's own key, so the name must not be read after the erase.
void EventModule::RemoveEvent(std::string_view eventName) {
    const auto found = eventInfoDic.find(eventName);
    if (found == eventInfoDic.end()) return;
    found->second->Destory();
    objectPoolModule.PushObject(found->second);
    eventInfoDic.erase(found);
}

void EventModule::Clear() {
    while (!eventInfoDic.empty()) RemoveEvent(eventInfoDic.begin()->first);
}

std::size_t EventModule::ListenerCount(std::string_view eventName) const {
    const auto found = eventInfoDic.find(eventName);
    return found == eventInfoDic.end() ? 0 : found->second->ListenerCount();
}

std::shared_ptr<IEventInfo> EventModule::Find(std::string_view eventName, const std::type_info& entryType) const {
    const auto found = eventInfoDic.find(eventName);
    if (found == eventInfoDic.end()) return nullptr;
    const IEventInfo& entry = *found->second;
    // The types must match exactly, which is what permits the caller's static cast: a name first
    // used with an `int` throws when triggered with a `float`.
    if (typeid(entry) != entryType) {
        throw std::invalid_argument("the event \"" + found->first + "\" is a " + FullName(typeid(entry)) + ", not a " +
                                    FullName(entryType));
    }
    return found->second;
}

}  // namespace VelkFrame
