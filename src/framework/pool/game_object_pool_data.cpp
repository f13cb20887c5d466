/*
 * Runs one pool of nodes: parking a node queues it, moves it under the layer node and deactivates
 * it, and taking one reverses this in order of arrival. `Init` must come first, since parking
 * needs the layer node, and after `Desotry` the record needs a new `Init`.
 */
#include "framework/pool/game_object_pool_data.h"

#include "engine/core/scenes.h"
#include "framework/pool/pool_system.h"

namespace VelkFrame {

void GameObjectPoolData::Init(std::string_view assetPath, engine::Node& poolRootObj, int capacity) {
    RootTransform = PoolSystem::GetGameObject(PoolSystem::PoolLayerGameObjectName, &poolRootObj);
    if (!RootTransform) RootTransform = poolRootObj.AddChild(PoolSystem::PoolLayerGameObjectName);
    RootTransform->name = assetPath;
    maxCapacity = capacity;
}

bool GameObjectPoolData::PushObj(engine::Node& obj) {
    // With a capacity of 2 and two nodes parked, a third is destroyed, so the caller must not use
    // it after a false result.
    if (maxCapacity != kUnlimited && PoolQueue.Count() >= maxCapacity) {
        obj.Destroy();
        return false;
    }
    PoolQueue.Enqueue(obj);
    obj.SetParent(RootTransform);
    obj.SetActive(false);
    return true;
}

engine::Node* GameObjectPoolData::GetObj(engine::Node* parent) {
    // References to destroyed nodes still count until they are dequeued here, so a positive count
    // does not promise a node.
    while (PoolQueue.Count() > 0) {
        engine::Node* obj = PoolQueue.Dequeue();
        if (!obj) continue;  // Destroyed while it was parked.
        obj->SetActive(true);
        if (parent) {
            obj->SetParent(parent);
        } else {
            obj->MoveToScene(engine::SceneList().Active());
        }
        return obj;
    }
    return nullptr;
}

void GameObjectPoolData::Desotry(bool pushThisToPool) {
    maxCapacity = kUnlimited;
    if (pushThisToPool) {
        // The layer node and this record are about to be reused, so neither may keep anything of
        // the old pool.
        while (PoolQueue.Count() > 0) {
            if (engine::Node* parked = PoolQueue.Dequeue()) parked->Destroy();
        }
        // Gives the node back the name under which `Init` asks for a spare one.
        RootTransform->name = PoolSystem::PoolLayerGameObjectName;
        PoolSystem::PushGameObject(RootTransform);
        // `shared_from_this` needs a `shared_ptr` that owns this record, so the caller has to hold
        // one during the call.
        PoolSystem::PushObject(shared_from_this());
    } else {
        RootTransform->Destroy();
        PoolQueue.Clear();
    }
    RootTransform = nullptr;
}

}  // namespace VelkFrame
