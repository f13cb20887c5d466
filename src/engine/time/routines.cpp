/*
 * Runs a started routine at once up to its first wait, which is noted in its task; later walks
 * over the tasks resume it when that wait is over. Stopping a routine just sets a flag, so the
 * list keeps its entries while routines run. FreeEnded takes the dead ones out, and must not be
 * called from inside a routine, as that would shift the list under the walk.
 */
#include "engine/time/routines.h"

#include <algorithm>

#include "engine/core/prefetch.h"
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

/// Both lines of it, since a task may straddle them.
void PrefetchTask(const RoutineTask* task) {
    Prefetch(task);
    Prefetch(reinterpret_cast<const char*>(task) + sizeof(RoutineTask) - 1);
}

}  // namespace

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    Node& node = owner.GetNode();
    if (!routine.frame || !node.IsActiveInTree()) return {};
    const Handle<RoutineTask> id = pool.Take();
    RoutineTask& task = pool.At(id);
    task.id = id;
    // Read before the move below, which empties the routine's own frame.
    task.innermost = routine.frame;
    task.innermost.promise().task = &task;
    task.routine = std::move(routine);
    task.nodeLife = node.Life();
    task.owner = &owner;
    tasks.push_back(&task);
    Run(task);
    return RoutineHandle(task.id);
}

void Routines::Run(RoutineTask& task) {
    try {
        task.innermost.resume();
    } catch (...) {
        // An exception that leaves a coroutine puts it at its end, and to resume it again would be
        // undefined behaviour.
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
    const NodeCores& cores = World::Current().Cores();
    return static_cast<int>(
        std::ranges::count_if(tasks, [&cores](const RoutineTask* task) { return task->IsAlive(cores); }));
}

void Routines::BeginWait(RoutineTask& task, Wait wait) {
    const Clock& clock = Time();
    task.wait = wait;
    // The current frame counts at once. At 0.02 seconds a frame, a wait of 0.05 starts at 0.02,
    // grows to 0.04 and 0.06 in the next two frames and ends in the third.
    task.waited = ShareOfFrame(wait.kind, clock);
    task.waitFrame = clock.frame;
    const Phase phase = PhaseOf(wait.kind);
    if (phase != Phase::Frame) CountRareWait(task, phase, true);
}

void Routines::Resume(Phase phase) {
    if (phase != Phase::Frame && rareWaits[static_cast<std::size_t>(phase)] == 0) return;
    const Clock& clock = Time();
    const NodeCores& cores = World::Current().Cores();
    // Routines started during the walk lie beyond this count; they have already run to their first
    // wait.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        FetchAhead(cores, i, count);
        RoutineTask& task = *tasks[i];
        // A frame wait that began in this frame is passed over, or a wait of one frame would end
        // in the frame it began in.
        if (PhaseOf(task.wait.kind) != phase || (phase == Phase::Frame && task.waitFrame == clock.frame)) continue;
        if (!task.IsAlive(cores)) {
            task.stopped = true;
        } else if (task.waited >= task.wait.length) {
            // Taken off before the run, since the routine may begin another wait of the same kind.
            // Taken off afterwards, that new wait would go uncounted and its phase could be
            // skipped.
            if (phase != Phase::Frame) CountRareWait(task, phase, false);
            Run(task);
        } else {
            task.waited += ShareOfFrame(task.wait.kind, clock);
        }
    }
}

void Routines::CountRareWait(RoutineTask& task, Phase phase, bool waits) {
    if (task.countedAsRare == waits) return;
    task.countedAsRare = waits;
    rareWaits[static_cast<std::size_t>(phase)] += waits ? 1 : -1;
}

void Routines::FetchAhead(const NodeCores& cores, std::size_t index, std::size_t count) const {
    if (index + kTasksAhead < count) PrefetchTask(tasks[index + kTasksAhead]);
    if (index + kPartsAhead < count) {
        // The task itself was asked for four steps earlier, so its pointers can be read here with
        // less delay.
        const RoutineTask& task = *tasks[index + kPartsAhead];
        cores.PrefetchLife(task.nodeLife.index);
        Prefetch(task.owner);
        Prefetch(task.innermost.address());
    }
}

void Routines::FreeEnded() {
    const std::size_t count = tasks.size();
    const NodeCores& cores = World::Current().Cores();
    const auto fetchAhead = [this, &cores, count](std::size_t index) { FetchAhead(cores, index, count); };
    EraseIfFetchingAhead(tasks, fetchAhead, [this, &cores](RoutineTask* task) {
        if (task->IsAlive(cores)) return false;
        // A task that died while waiting is still in the count, and would keep its phase from
        // being skipped.
        if (task->countedAsRare) CountRareWait(*task, PhaseOf(task->wait.kind), false);
        pool.Give(task->id);
        return true;
    });
}

void Routines::Clear() {
    for (RoutineTask* task : tasks) task->stopped = true;
    FreeEnded();
}

}  // namespace engine
