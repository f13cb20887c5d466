/*
 * Turns changes of a component's state into `OnEnable` and `OnDisable` calls, and hands its
 * routines and delayed calls to the world's schedulers, with the component as their owner.
 */
#include "engine/core/component.h"

#include "engine/core/lifecycle.h"
#include "engine/core/world.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/routines.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::Refresh() {
    const bool wanted = created && enabled && owner->IsActiveInTree();
    if (wanted == awake) return;
    // Set before the hooks run, so a hook that calls `SetEnabled` itself compares against the new
    // state and does not set off the same hook again.
    awake = wanted;
    if (!awake) {
        OnDisable();
        return;
    }
    if (hooks != 0) WorldState<Lifecycle>().Enlist(*this);
    OnEnable();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return WorldState<Routines>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    WorldState<Routines>().StopAllOf(*this);
}

void Component::CallLater(float seconds, std::function<void()> call) {
    WorldState<DelayedCalls>().Add(*this, seconds, std::move(call));
}

}  // namespace engine
