#pragma once

#include <memory>
#include <string_view>

#include "engine/core/node.h"
#include "framework/pool/object_pool_module.h"

namespace VelkFrame {

/// One pool of nodes, which wait inactive under its layer node.
class GameObjectPoolData : public std::enable_shared_from_this<GameObjectPoolData> {
public:
    /// Takes a spare layer node or makes one, and names it after the pool's key.
    void Init(std::string_view assetPath, engine::Node& poolRootObj, int capacity = kUnlimited);
    /// A full pool destroys the node and gives false. Push a node at most once for each taking.
    bool PushObj(engine::Node& obj);
    /// The oldest parked node, active and under `parent` or at the top of the active scene; null when there is none.
    engine::Node* GetObj(engine::Node* parent = nullptr);
    /// Destroys the parked nodes, and may keep this record and its layer node for the next new pool.
    void Desotry(bool pushThisToPool = false);

    /// The layer node.
    engine::Ref<engine::Node> RootTransform;
    RingQueue<engine::Ref<engine::Node>> PoolQueue;
    int maxCapacity = kUnlimited;
};

}  // namespace VelkFrame
