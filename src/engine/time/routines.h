#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/slot_table.h"
#include "engine/time/routine.h"

namespace engine {

/// A started routine, with whatever it is awaiting.
struct RoutineTask : InSmallMemory {
    /// Not stopped, and its node still in the life in which it was started.
    bool IsAlive(const NodeCores& cores) const { return !stopped && cores.IsAlive(nodeLife); }
    bool IsAlive() const { return IsAlive(World::Current().Cores()); }

    Handle<RoutineTask> id;
    Routine routine;
    /// The frame that runs next: the routine's own, or that of one it awaits.
    Routine::Frame innermost;
    /// The life of its owner's node in which it was started, told from the node's core without a visit to the node.
    Handle<NodeCore> nodeLife;
    const Component* owner = nullptr;
    bool stopped = false;
    /// Counted among those that wait for a fixed step or the frame's end.
    bool countedAsRare = false;
    Wait wait;
    float waited = 0;
    std::uint64_t waitFrame = 0;
};

/// Resumes the world's routines, in the order in which they were started.
class Routines {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    /// The task of a handle that has not been freed yet, or null.
    RoutineTask* Get(Handle<RoutineTask> id) const { return pool.Get(id); }
    int RunningCount() const;
    /// For looking at what runs; those that ended in this frame are still among them.
    const std::vector<RoutineTask*>& Tasks() const { return tasks; }

    void BeginWait(RoutineTask& task, Wait wait);
    void Resume(Phase phase);
    void FreeEnded();
    void Clear();

private:
    /// How far ahead a walk over the tasks fetches them, and what they point at: far enough to hide a trip to
    /// memory, near enough that it is still in the cache when it is read.
    static constexpr std::size_t kTasksAhead = 8;
    static constexpr std::size_t kPartsAhead = 4;

    static void Run(RoutineTask& task);
    void CountRareWait(RoutineTask& task, Phase phase, bool waits);
    /// Asks the processor for what the task `index` places on will read.
    void FetchAhead(const NodeCores& cores, std::size_t index, std::size_t count) const;

    SlotTable<RoutineTask> pool;
    std::vector<RoutineTask*> tasks;
    /// Few routines wait for a fixed step or the frame's end, so those phases are skipped while none does.
    std::array<int, 3> rareWaits{};
};

}  // namespace engine
