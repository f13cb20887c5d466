#pragma once

#include <optional>
#include <span>

#include "framework/pool/game_object_pool_data.h"

namespace VelkFrame {

/// A key that may be left out. An empty string is a key like any other.
using OptionalKey = std::optional<std::string_view>;

/// Pools of nodes by key. A node goes back under its own name, so it has to bear its pool's key.
class GameObjectPoolModule {
public:
    /// `root` is the parent of the pools' layer nodes.
    void Init(engine::Node& root) { poolRootTransform = root; }

    /// Creates the pool or sets its capacity, and tops it up to `defaultQuantity` copies of the store's template.
    void InitObjectPool(std::string_view keyName, int maxCapacity = kUnlimited, OptionalKey templateKey = {},
                        int defaultQuantity = 0);
    /// The same, keyed by the template.
    void InitObjectPool(std::string_view templateKey, int maxCapacity, int defaultQuantity);
    /// Tops the pool up to the number of `gameObjects` with the first of them, and destroys the rest. When they
    /// exceed the capacity that is logged, nothing changes, and the result is false.
    bool InitObjectPool(std::string_view keyName, int maxCapacity, std::span<engine::Node* const> gameObjects);

    /// Null when none is parked. The node keeps the world position at which it was parked.
    engine::Node* GetObject(std::string_view keyName, engine::Node* parent = nullptr);
    void PushObject(engine::Node& go) { PushObject(go.name, go); }
    /// The first push under a key makes an unlimited pool. A full pool destroys the node and gives false.
    bool PushObject(std::string_view keyName, engine::Node& obj);
    void Clear(std::string_view keyName);
    void ClearAll();

    /// How many are parked under the key.
    int Count(std::string_view keyName) const;
    const engine::StringMap<std::shared_ptr<GameObjectPoolData>>& PoolDic() const { return poolDic; }

private:
    GameObjectPoolData* Find(std::string_view keyName) const;
    GameObjectPoolData& SetUp(std::string_view keyName, int maxCapacity);
    GameObjectPoolData& CreateGameObjectPoolData(std::string_view layerName, int maxCapacity = kUnlimited);

    engine::Ref<engine::Node> poolRootTransform;
    engine::StringMap<std::shared_ptr<GameObjectPoolData>> poolDic;
};

}  // namespace VelkFrame
