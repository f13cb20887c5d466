/*
 * Gives the static calls of `EventSystem` their one common `EventModule`.
 */
#include "framework/event/event_system.h"

#include "engine/core/world.h"

namespace VelkFrame {

EventModule& EventSystem::Shared() {
    return engine::WorldState<EventModule>();
}

}  // namespace VelkFrame
