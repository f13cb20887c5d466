/*
 * Runs frame listeners and routines for static callers through one component on the framework
 * root. `Init` comes first, because additions and routines go through `Dispatcher`, which requires
 * the handle stored there. The frame calls then run the three listener lists, while routines with
 * an owner are also filed in `coroutineDic`, whose handle lists come from `poolModule` and return
 * to it empty.
 */
#include "framework/dispatch/mono_system.h"

#include <algorithm>
#include <utility>

#include "framework/root/velk_frame_root.h"

namespace VelkFrame {

void MonoSystem::Init() {
    instance = VelkFrameRoot::Require(VelkFrameRoot::RootTransform().Get<MonoSystem>());
}

MonoSystem& MonoSystem::Dispatcher() {
    return VelkFrameRoot::Require(instance.Get());
}

void MonoSystem::AddUpdateListener(Delegate<> callback) {
    Dispatcher().updateEvent.Add(callback);
}

void MonoSystem::RemoveUpdateListener(Delegate<> callback) {
    // Adding requires the dispatcher, but removing does nothing without it, so a destructor such
    // as `~StateMachine` may still call this when the dispatcher is gone.
    if (instance) instance->updateEvent.Remove(callback);
}

void MonoSystem::AddLateUpdateListener(Delegate<> callback) {
    Dispatcher().lateUpdateEvent.Add(callback);
}

void MonoSystem::RemoveLateUpdateListener(Delegate<> callback) {
    if (instance) instance->lateUpdateEvent.Remove(callback);
}

void MonoSystem::AddFixedUpdateListener(Delegate<> callback) {
    Dispatcher().fixedUpdateEvent.Add(callback);
}

void MonoSystem::RemoveFixedUpdateListener(Delegate<> callback) {
    if (instance) instance->fixedUpdateEvent.Remove(callback);
}

std::size_t MonoSystem::ListenerCount() {
    const MonoSystem& self = Dispatcher();
    return self.updateEvent.Count() + self.lateUpdateEvent.Count() + self.fixedUpdateEvent.Count();
}

engine::RoutineHandle MonoSystem::Start_Coroutine(engine::Routine routine) {
    return Dispatcher().StartRoutine(std::move(routine));
}

engine::RoutineHandle MonoSystem::Start_Coroutine(const void* owner, engine::Routine routine) {
    const engine::RoutineHandle handle = Start_Coroutine(std::move(routine));
    MonoSystem& self = Dispatcher();
    std::shared_ptr<Handles>& handles = self.coroutineDic[owner];
    // The lookup leaves a null pointer for an owner with nothing filed, and only then is a list
    // taken from the pool.
    if (!handles) handles = self.poolModule.GetOrNew<Handles>();
    handles->push_back(handle);
    return handle;
}

void MonoSystem::Stop_Coroutine(const void* owner, engine::RoutineHandle handle) {
    const MonoSystem& self = Dispatcher();
    const auto filed = self.coroutineDic.find(owner);
    // For an unknown owner the handle is not stopped either.
    if (filed == self.coroutineDic.end()) return;
    std::erase(*filed->second, handle);
    handle.Stop();
}

void MonoSystem::Stop_Coroutine(engine::RoutineHandle handle) {
    handle.Stop();
}

void MonoSystem::StopAllCoroutine(const void* owner) {
    MonoSystem& self = Dispatcher();
    // The entry leaves the map before the first `Stop`, so a routine filed under this owner
    // meanwhile goes into another list.
    const auto filed = self.coroutineDic.extract(owner);
    if (!filed) return;
    for (const engine::RoutineHandle handle : *filed.mapped()) handle.Stop();
    filed.mapped()->clear();
    self.poolModule.PushObject(filed.mapped());
}

void MonoSystem::StopAllCoroutine() {
    MonoSystem& self = Dispatcher();
    for (const auto& [owner, handles] : self.coroutineDic) {
        // Emptied before it is parked, or the next owner to get this list would inherit foreign
        // handles.
        handles->clear();
        self.poolModule.PushObject(handles);
    }
    self.coroutineDic.clear();
    self.StopAllRoutines();
}

}  // namespace VelkFrame
