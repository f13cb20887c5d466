#include "engine/time/routine.h"

#include <memory_resource>

#include "engine/core/world.h"
#include "engine/time/routines.h"

namespace engine {

namespace {
std::pmr::unsynchronized_pool_resource& FrameMemory() {
    static std::pmr::unsynchronized_pool_resource memory;
    return memory;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return FrameMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* memory, std::size_t size) {
    FrameMemory().deallocate(memory, size);
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const {
    RoutineTask& task = *caller.promise().task;
    if (task.IsOver()) return std::noop_coroutine();
    frame.promise().task = &task;
    frame.promise().caller = caller;
    task.innermost = frame;
    return frame;
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) const noexcept {
    RoutineTask& task = *finished.promise().task;
    task.innermost = finished.promise().caller;
    if (task.innermost && !task.IsOver()) return task.innermost;
    task.stopped = true;
    return std::noop_coroutine();
}

void Wait::await_suspend(Routine::Frame frame) const {
    WorldState<Routines>().BeginWait(*frame.promise().task, *this);
}

void RoutineHandle::Stop() const {
    if (RoutineTask* task = WorldState<Routines>().Find(id)) task->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    const RoutineTask* task = WorldState<Routines>().Find(id);
    return task && !task->IsOver();
}

}  // namespace engine
