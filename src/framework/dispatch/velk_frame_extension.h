#pragma once

#include <algorithm>
#include <type_traits>

#include "framework/dispatch/delegate.h"
#include "framework/pool/object_pool_module.h"
#include "framework/root/node_of.h"

namespace VelkFrame {

/// Short ways to the pools and the frame dispatcher, on behalf of the first argument.
struct VelkFrameExtension {
    /// Parks the node in the pool that bears its name. A missing one is logged.
    static void GameObjectPushPool(NodeOf object);
    /// Parks a plain object in the pool of its class.
    static void ObjectPushPool(PooledObject obj);

    static void AddUpdate(const void* owner, Delegate<> callback);
    static void RemoveUpdate(const void* owner, Delegate<> callback);
    static void AddLateUpdate(const void* owner, Delegate<> callback);
    static void RemoveLateUpdate(const void* owner, Delegate<> callback);
    static void AddFixedUpdate(const void* owner, Delegate<> callback);
    static void RemoveFixedUpdate(const void* owner, Delegate<> callback);

    static engine::RoutineHandle StartCoroutine(const void* owner, engine::Routine routine);
    static void StopCoroutine(const void* owner, engine::RoutineHandle handle);
    static void StopAllCoroutine(const void* owner);

    static bool IsNull(const void* object) { return object == nullptr; }
    /// False for a handle to a destroyed object.
    template <class T>
    static bool IsNull(const engine::Ref<T>& object) {
        return !object.IsSet();
    }

    /// Whether `other` is there, is of the same type, and holds equal elements.
    template <class Array, class Other>
    static bool ArraryEquals(const Array& objs, const Other* other) {
        if constexpr (std::is_same_v<Array, Other>) {
            return other && std::equal(std::begin(objs), std::end(objs), std::begin(*other), std::end(*other));
        } else {
            return false;
        }
    }
};

}  // namespace VelkFrame
