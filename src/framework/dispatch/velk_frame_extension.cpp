/*
 * Forwards calls to `PoolSystem` and `MonoSystem`. For routines, the owner is the key under which
 * they are filed and later stopped together. For frame listeners it is ignored, and the callback
 * alone decides which registration goes.
 */
#include "framework/dispatch/velk_frame_extension.h"

#include <utility>

#include "framework/dispatch/mono_system.h"
#include "framework/pool/pool_system.h"
#include "framework/root/velk_log.h"

namespace VelkFrame {

void VelkFrameExtension::GameObjectPushPool(NodeOf object) {
    if (object.Get()) {
        PoolSystem::PushGameObject(object);
    } else {
        VelkLog::Error("将空物体放入对象池");
    }
}

void VelkFrameExtension::ObjectPushPool(PooledObject obj) {
    PoolSystem::PushObject(std::move(obj));
}

void VelkFrameExtension::AddUpdate(const void* /*owner*/, Delegate<> callback) {
    MonoSystem::AddUpdateListener(callback);
}

// The callback has to equal the added one, as a new `Bind` of the same method and object does.
// Added twice and removed once, it still runs once a frame.
void VelkFrameExtension::RemoveUpdate(const void* /*owner*/, Delegate<> callback) {
    MonoSystem::RemoveUpdateListener(callback);
}

void VelkFrameExtension::AddLateUpdate(const void* /*owner*/, Delegate<> callback) {
    MonoSystem::AddLateUpdateListener(callback);
}

void VelkFrameExtension::RemoveLateUpdate(const void* /*owner*/, Delegate<> callback) {
    MonoSystem::RemoveLateUpdateListener(callback);
}

void VelkFrameExtension::AddFixedUpdate(const void* /*owner*/, Delegate<> callback) {
    MonoSystem::AddFixedUpdateListener(callback);
}

void VelkFrameExtension::RemoveFixedUpdate(const void* /*owner*/, Delegate<> callback) {
    MonoSystem::RemoveFixedUpdateListener(callback);
}

engine::RoutineHandle VelkFrameExtension::StartCoroutine(const void* owner, engine::Routine routine) {
    return MonoSystem::Start_Coroutine(owner, std::move(routine));
}

void VelkFrameExtension::StopCoroutine(const void* owner, engine::RoutineHandle handle) {
    MonoSystem::Stop_Coroutine(owner, handle);
}

// Reaches only routines started with this same pointer; those started through `MonoSystem` without
// an owner run on.
void VelkFrameExtension::StopAllCoroutine(const void* owner) {
    MonoSystem::StopAllCoroutine(owner);
}

}  // namespace VelkFrame
