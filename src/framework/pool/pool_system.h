#pragma once

#include "framework/pool/game_object_pool_module.h"
#include "framework/root/node_of.h"

namespace VelkFrame {

/// The shared pools: see `GameObjectPoolModule` and `ObjectPoolModule`. Parked nodes lie under the framework root,
/// so they outlast scene loads.
class PoolSystem {
public:
    /// The name of a spare layer node, and the key of the pool in which those wait.
    static constexpr std::string_view PoolLayerGameObjectName = "PoolLayerGameObjectName";

    // Nodes

    static void InitGameObjectPool(std::string_view keyName, int maxCapacity = kUnlimited, OptionalKey templateKey = {},
                                   int defaultQuantity = 0);
    static void InitGameObjectPool(std::string_view templateKey, int maxCapacity, int defaultQuantity);
    static bool InitGameObjectPool(std::string_view keyName, int maxCapacity,
                                   std::span<engine::Node* const> gameObjects);
    static engine::Node* GetGameObject(std::string_view keyName, engine::Node* parent = nullptr);
    template <class T>
    static T* GetGameObject(std::string_view keyName, engine::Node* parent = nullptr) {
        const engine::Node* node = GetGameObject(keyName, parent);
        return node ? node->Get<T>() : nullptr;
    }
    /// A missing node is logged and gives false.
    static bool PushGameObject(std::string_view keyName, NodeOf obj);
    static bool PushGameObject(NodeOf obj);
    static void ClearGameObject(std::string_view keyName);

    // Plain objects

    static void InitObjectPool(std::string_view keyName, int maxCapacity = kUnlimited);
    static void InitObjectPool(const std::type_info& type, int maxCapacity = kUnlimited);
    template <class T>
    static void InitObjectPool(std::string_view keyName, int maxCapacity = kUnlimited, int defaultQuantity = 0) {
        Objects().InitObjectPool<T>(keyName, maxCapacity, defaultQuantity);
    }
    template <class T>
    static void InitObjectPool(int maxCapacity = kUnlimited, int defaultQuantity = 0) {
        Objects().InitObjectPool<T>(maxCapacity, defaultQuantity);
    }
    static PooledObject GetObject(std::string_view keyName);
    static PooledObject GetObject(const std::type_info& type);
    template <class T>
    static std::shared_ptr<T> GetObject(std::string_view keyName = FullName<T>()) {
        return Objects().GetObject<T>(keyName);
    }
    /// A missing object is logged and gives false.
    static bool PushObject(PooledObject obj, std::string_view keyName);
    static bool PushObject(PooledObject obj);
    static void ClearObject(std::string_view keyName);
    static void ClearObject(const std::type_info& type);
    template <class T>
    static void ClearObject() {
        Objects().ClearObject<T>();
    }

    static void ClearAll(bool clearGameObject = true, bool clearCSharpObject = true);

    /// For looking at what is parked.
    static const GameObjectPoolModule& GameObjectPools() { return GameObjects(); }
    static const ObjectPoolModule& ObjectPools() { return Objects(); }

private:
    static GameObjectPoolModule& GameObjects();
    static ObjectPoolModule& Objects();
};

}  // namespace VelkFrame
