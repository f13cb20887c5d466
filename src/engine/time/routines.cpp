#include "engine/time/routines.h"

#include <algorithm>

#include "engine/time/clock.h"

namespace engine {

namespace {

Routines::Phase PhaseOf(Wait::Kind kind) {
    if (kind == Wait::Kind::FixedStep) return Routines::Phase::FixedStep;
    return kind == Wait::Kind::EndOfFrame ? Routines::Phase::EndOfFrame : Routines::Phase::Frame;
}

/// What the current frame adds to a wait.
float ShareOfFrame(Wait::Kind kind, const Clock& clock) {
    if (kind == Wait::Kind::Seconds) return clock.delta;
    return kind == Wait::Kind::RealSeconds ? clock.unscaledDelta : 1;
}

}  // namespace

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    Node& node = owner.GetNode();
    if (!routine.frame || !node.IsActiveInTree()) return {};
    RoutineTask& task = pool.Take();
    task.innermost = routine.frame;
    task.innermost.promise().task = &task;
    task.routine = std::move(routine);
    task.node = node;
    task.nodeCore = node.CoreIndex();
    task.owner = &owner;
    task.life = node.Life();
    tasks.push_back(&task);
    Run(task);
    return RoutineHandle(task.id);
}

void Routines::Run(RoutineTask& task) {
    try {
        task.innermost.resume();
    } catch (...) {
        task.stopped = true;
        throw;
    }
}

void Routines::StopAllOf(const Component& owner) {
    for (RoutineTask* task : tasks) {
        if (task->owner == &owner) task->stopped = true;
    }
}

int Routines::RunningCount() const {
    return static_cast<int>(std::ranges::count_if(tasks, [](const RoutineTask* task) { return !task->IsOver(); }));
}

void Routines::BeginWait(RoutineTask& task, Wait wait) {
    const Clock& clock = Time();
    task.wait = wait;
    task.waited = ShareOfFrame(wait.kind, clock);
    task.waitFrame = clock.frame;
    if (PhaseOf(wait.kind) != Phase::Frame) usesRarePhases = true;
}

void Routines::Resume(Phase phase) {
    if (phase != Phase::Frame && !usesRarePhases) return;
    const Clock& clock = Time();
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (PhaseOf(task.wait.kind) != phase || (phase == Phase::Frame && task.waitFrame == clock.frame)) continue;
        if (task.IsOver()) {
            task.stopped = true;
        } else if (task.waited >= task.wait.length) {
            Run(task);
        } else {
            task.waited += ShareOfFrame(task.wait.kind, clock);
        }
    }
}

void Routines::FreeEnded() {
    std::erase_if(tasks, [this](RoutineTask* task) {
        if (!task->IsOver()) return false;
        pool.Give(*task);
        return true;
    });
}

void Routines::Clear() {
    for (RoutineTask* task : tasks) task->stopped = true;
    FreeEnded();
}

}  // namespace engine
