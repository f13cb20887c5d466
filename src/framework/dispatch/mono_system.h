#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "framework/dispatch/delegate_list.h"
#include "framework/pool/object_pool_module.h"

namespace VelkFrame {

/// The frame dispatcher: runs listeners and routines on the framework root, so they outlast scene loads.
class MonoSystem : public engine::Component {
public:
    static void Init();

    // A listener runs once for each time it was added; a removal takes out the latest.
    static void AddUpdateListener(Delegate<> callback);
    static void RemoveUpdateListener(Delegate<> callback);
    static void AddLateUpdateListener(Delegate<> callback);
    static void RemoveLateUpdateListener(Delegate<> callback);
    static void AddFixedUpdateListener(Delegate<> callback);
    static void RemoveFixedUpdateListener(Delegate<> callback);
    /// Of all three lists.
    static std::size_t ListenerCount();

    static engine::RoutineHandle Start_Coroutine(engine::Routine routine);
    /// Also files it under `owner`, which is only an identity and is never followed.
    static engine::RoutineHandle Start_Coroutine(const void* owner, engine::Routine routine);
    /// Does nothing for an owner under which nothing is filed.
    static void Stop_Coroutine(const void* owner, engine::RoutineHandle handle);
    static void Stop_Coroutine(engine::RoutineHandle handle);
    static void StopAllCoroutine(const void* owner);
    /// Those without an owner too.
    static void StopAllCoroutine();

    void Update() override { updateEvent.InvokeRemaining(); }
    void LateUpdate() override { lateUpdateEvent.InvokeRemaining(); }
    void FixedUpdate() override { fixedUpdateEvent.InvokeRemaining(); }

private:
    using Handles = std::vector<engine::RoutineHandle>;

    static MonoSystem& Dispatcher();

    static inline engine::Ref<MonoSystem> instance;
    DelegateList<> updateEvent;
    DelegateList<> lateUpdateEvent;
    DelegateList<> fixedUpdateEvent;
    std::unordered_map<const void*, std::shared_ptr<Handles>> coroutineDic;
    ObjectPoolModule poolModule;
};

}  // namespace VelkFrame
