/*
 * Holds calls back until game time reaches their due time, and drops those whose owner is gone or
 * has changed its epoch.
 */
#include "engine/time/delayed_calls.h"

#include "engine/time/clock.h"

namespace engine {

void DelayedCalls::Add(Component& owner, float seconds, std::function<void()> call) {
    calls.push_back({owner, owner.callEpoch, Time().now + seconds, std::move(call)});
}

void DelayedCalls::Run() {
    const double now = Time().now;
    const auto isCancelled = [](const Call& call) { return !call.owner || call.owner->callEpoch != call.epoch; };
    // The count is fixed, so a call added meanwhile waits for the next run.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        if (calls[i].due > now || isCancelled(calls[i])) continue;
        // An empty owner marks the entry for the sweep below. The function is moved out before it
        // runs, since it may add calls and so reallocate the list.
        calls[i].owner = nullptr;
        std::exchange(calls[i].call, {})();
    }
    std::erase_if(calls, isCancelled);
}

}  // namespace engine
