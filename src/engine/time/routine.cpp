/*
 * Passes control between a routine, the routines it awaits and the scheduler, keeping the task's
 * innermost frame at the one to resume next.
 */
#include "engine/time/routine.h"

#include "engine/core/world.h"
#include "engine/time/routines.h"

namespace engine {

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    RoutineTask& task = *caller.promise().task;
    // A stopped task goes no deeper: control returns to whoever resumed it, and the awaited
    // routine does not begin.
    if (!task.IsAlive()) return std::noop_coroutine();
    frame.promise().task = &task;
    frame.promise().caller = caller;
    task.innermost = frame;
    return frame;
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) const noexcept {
    RoutineTask& task = *finished.promise().task;
    task.innermost = finished.promise().caller;
    // The outermost routine has no caller, so its end is the end of the task.
    if (task.innermost && task.IsAlive()) return task.innermost;
    task.stopped = true;
    return std::noop_coroutine();
}

void Wait::await_suspend(Routine::Frame frame) const {
    WorldState<Routines>().BeginWait(*frame.promise().task, *this);
}

void RoutineHandle::Stop() const {
    if (RoutineTask* task = WorldState<Routines>().Get(id)) task->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    const RoutineTask* task = WorldState<Routines>().Get(id);
    return task && task->IsAlive();
}

}  // namespace engine
