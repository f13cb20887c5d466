#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/store/assets.h"
#include "framework/pool/pool_system.h"

namespace VelkFrame {

/// The one door to assets and templates. What the store does not hold is logged by it, and comes back as null.
class ResSystem {
public:
    template <class T>
    using Callback = std::function<void(T)>;

    // Copies of templates

    /// A parked copy from the pool `keyName` (else `assetName`), or a new one named after that key. The caller places
    /// it. With `autoRelease` a new copy is released in the store when it is destroyed.
    static engine::Node* InstantiateGameObject(std::string_view assetName, engine::Node* parent = nullptr,
                                               OptionalKey keyName = {}, bool autoRelease = true);
    static engine::Node* InstantiateGameObject(engine::Node* parent, std::string_view keyName, bool autoRelease = true);
    template <class T>
    static T* InstantiateGameObject(std::string_view assetName, engine::Node* parent = nullptr,
                                    OptionalKey keyName = {}, bool autoRelease = true) {
        return ComponentOf<T>(InstantiateGameObject(assetName, parent, keyName, autoRelease));
    }
    template <class T>
    static T* InstantiateGameObject(engine::Node* parent, std::string_view keyName, bool autoRelease = true) {
        return ComponentOf<T>(InstantiateGameObject(parent, keyName, autoRelease));
    }
    /// A parked copy is handed over at once, a new one in a later frame: null if `parent` is gone by then.
    static void InstantiateGameObjectAsync(std::string_view assetName, Callback<engine::Node*> callBack = {},
                                           engine::Node* parent = nullptr, OptionalKey keyName = {},
                                           bool autoRelease = true);
    template <class T>
    static void InstantiateGameObjectAsync(std::string_view assetName, Callback<T*> callBack = {},
                                           engine::Node* parent = nullptr, OptionalKey keyName = {},
                                           bool autoRelease = true) {
        const auto handOver = [callBack](engine::Node* copy) {
            if (callBack) callBack(ComponentOf<T>(copy));
        };
        InstantiateGameObjectAsync(assetName, handOver, parent, keyName, autoRelease);
    }
    /// False when the store did not know the copy. The node is the caller's to destroy.
    static bool UnloadInstance(const engine::Node& obj);

    // Pools

    /// Creates the pool or sets its capacity, and tops it up to `defaultQuantity` copies of the template.
    static void InitGameObjectPoolForKeyName(std::string_view keyName, int maxCapacity = kUnlimited,
                                             OptionalKey assetName = {}, int defaultQuantity = 0);
    static void InitGameObjectPoolForAssetName(std::string_view assetName, int maxCapacity = kUnlimited,
                                               int defaultQuantity = 0);
    static void PushGameObjectInPool(NodeOf gameObject);
    static void PushGameObjectInPool(std::string_view keyName, NodeOf gameObject);

    static void InitObjectPool(std::string_view keyName, int maxCapacity = kUnlimited);
    static void InitObjectPool(const std::type_info& type, int maxCapacity = kUnlimited);
    template <class T>
    static void InitObjectPool(std::string_view keyName, int maxCapacity = kUnlimited, int defaultQuantity = 0) {
        PoolSystem::InitObjectPool<T>(keyName, maxCapacity, defaultQuantity);
    }
    template <class T>
    static void InitObjectPool(int maxCapacity = kUnlimited, int defaultQuantity = 0) {
        PoolSystem::InitObjectPool<T>(maxCapacity, defaultQuantity);
    }
    static void PushObjectInPool(PooledObject obj);
    static void PushObjectInPool(PooledObject obj, std::string_view keyName);
    template <class T>
    static std::shared_ptr<T> GetOrNew(std::string_view keyName = FullName<T>()) {
        std::shared_ptr<T> parked = PoolSystem::GetObject<T>(keyName);
        return parked ? parked : std::make_shared<T>();
    }

    // Assets

    template <class T>
    static const T* LoadAsset(std::string_view assetName) {
        return engine::Store().Load<T>(assetName);
    }
    template <class T>
    static void LoadAssetAsync(std::string_view assetName, Callback<const T*> callBack = {}) {
        WhenStoreIsReady([key = std::string(assetName), callBack] {
            const T* asset = LoadAsset<T>(key);
            if (callBack) callBack(asset);
        });
    }
    /// Every `T` that the store files under `keyName`.
    template <class T>
    static std::vector<const T*> LoadAssets(std::string_view keyName, Callback<const T*> callBackOnEveryOne = {}) {
        std::vector<const T*> assets = engine::Store().LoadGroup<T>(keyName);
        if (callBackOnEveryOne) {
            for (const T* asset : assets) callBackOnEveryOne(asset);
        }
        return assets;
    }
    template <class T>
    static void LoadAssetsAsync(std::string_view keyName, Callback<const std::vector<const T*>&> callBack = {},
                                Callback<const T*> callBackOnEveryOne = {}) {
        WhenStoreIsReady([key = std::string(keyName), callBack, callBackOnEveryOne] {
            const std::vector<const T*> assets = LoadAssets<T>(key, callBackOnEveryOne);
            if (callBack) callBack(assets);
        });
    }
    /// Gives back one load. Null is ignored.
    static void UnloadAsset(const engine::Asset* obj);

private:
    template <class T>
    static T* ComponentOf(const engine::Node* node) {
        return node ? node->Get<T>() : nullptr;
    }
    /// Runs `load` from a routine of the frame dispatcher, after the store's delay.
    static void WhenStoreIsReady(std::function<void()> load);
};

}  // namespace VelkFrame
