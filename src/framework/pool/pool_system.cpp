/*
 * Forwards static pool calls to two modules, one for nodes and one for plain objects, which are
 * fetched from the engine's world state at each call. Pushes first pass a check that logs and
 * refuses a missing node or object, so such a push never reaches a module or creates a pool there.
 */
#include "framework/pool/pool_system.h"

#include <utility>

#include "engine/core/world.h"
#include "framework/root/velk_frame_root.h"
#include "framework/root/velk_log.h"

namespace VelkFrame {
namespace {

// Ties the node module to its setup: the constructor adds the root node and passes it to Init, so
// whoever obtains this state gets a module that already has its root.
struct SharedNodePools {
    SharedNodePools() {
        engine::Node& poolRoot = VelkFrameRoot::RootTransform().AddChild("PoolRoot");
        poolRoot.SetPosition(engine::Vec3(0));
        module.Init(poolRoot);
    }

    GameObjectPoolModule module;
};

// Returns its argument, so that it can stand to the left of && and stop the push.
bool CheckPresent(bool present) {
    if (!present) VelkLog::Error("您正在将Null放置对象池");
    return present;
}

}  // namespace

GameObjectPoolModule& PoolSystem::GameObjects() {
    return engine::WorldState<SharedNodePools>().module;
}

ObjectPoolModule& PoolSystem::Objects() {
    // This module needs no root node, so it is kept directly, without a wrapper.
    return engine::WorldState<ObjectPoolModule>();
}

void PoolSystem::InitGameObjectPool(std::string_view keyName, int maxCapacity, OptionalKey templateKey,
                                    int defaultQuantity) {
    GameObjects().InitObjectPool(keyName, maxCapacity, templateKey, defaultQuantity);
}

void PoolSystem::InitGameObjectPool(std::string_view templateKey, int maxCapacity, int defaultQuantity) {
    GameObjects().InitObjectPool(templateKey, maxCapacity, defaultQuantity);
}

bool PoolSystem::InitGameObjectPool(std::string_view keyName, int maxCapacity,
                                    std::span<engine::Node* const> gameObjects) {
    return GameObjects().InitObjectPool(keyName, maxCapacity, gameObjects);
}

engine::Node* PoolSystem::GetGameObject(std::string_view keyName, engine::Node* parent) {
    return GameObjects().GetObject(keyName, parent);
}

bool PoolSystem::PushGameObject(std::string_view keyName, NodeOf obj) {
    // The right side runs only for a present node, which makes the dereference valid.
    return CheckPresent(obj.Get() != nullptr) && GameObjects().PushObject(keyName, *obj.Get());
}

bool PoolSystem::PushGameObject(NodeOf obj) {
    // The arrow operator throws on a missing node, so the name is read only from a present one.
    // Otherwise the key is a mere filler: the other overload logs the missing node and returns
    // before using it.
    return PushGameObject(obj.Get() ? obj->name : std::string_view(), obj);
}

void PoolSystem::ClearGameObject(std::string_view keyName) {
    GameObjects().Clear(keyName);
}

void PoolSystem::InitObjectPool(std::string_view keyName, int maxCapacity) {
    Objects().InitObjectPool(keyName, maxCapacity);
}

void PoolSystem::InitObjectPool(const std::type_info& type, int maxCapacity) {
    Objects().InitObjectPool(type, maxCapacity);
}

PooledObject PoolSystem::GetObject(std::string_view keyName) {
    return Objects().GetObject(keyName);
}

PooledObject PoolSystem::GetObject(const std::type_info& type) {
    return Objects().GetObject(type);
}

bool PoolSystem::PushObject(PooledObject obj, std::string_view keyName) {
    // The check comes before the move, since && evaluates from left to right.
    return CheckPresent(static_cast<bool>(obj)) && Objects().PushObject(std::move(obj), keyName);
}

bool PoolSystem::PushObject(PooledObject obj) {
    return CheckPresent(static_cast<bool>(obj)) && Objects().PushObject(std::move(obj));
}

void PoolSystem::ClearObject(std::string_view keyName) {
    Objects().ClearObject(keyName);
}

void PoolSystem::ClearObject(const std::type_info& type) {
    Objects().ClearObject(type);
}

// The flags are independent: with false and true, the parked plain objects are dropped and the
// node module is not called.
void PoolSystem::ClearAll(bool clearGameObject, bool clearCSharpObject) {
    if (clearGameObject) GameObjects().ClearAll();
    if (clearCSharpObject) Objects().ClearAll();
}

}  // namespace VelkFrame
