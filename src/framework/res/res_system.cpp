/*
 * Hands out copies of store templates, trying the node pool of the key first and instantiating
 * only when none is parked. A new copy is named after its key, so a later push without a key
 * returns it to the same pool. Asynchronous calls run their load in a coroutine after the store's
 * delay, and much of the rest forwards to PoolSystem.
 */
#include "framework/res/res_system.h"

#include <utility>

#include "framework/dispatch/mono_system.h"
#include "framework/listener/velk_event_listener_extend.h"

namespace VelkFrame {
namespace {

void AutomaticReleaseAssetAction(engine::Node& copy) {
    ResSystem::UnloadInstance(copy);
}

engine::Node* NewCopy(std::string_view assetName, engine::Node* parent, std::string_view key, bool autoRelease) {
    engine::Node* copy = engine::Store().Instantiate(assetName, parent);
    if (!copy) return nullptr;
    if (autoRelease) VelkEventListenerExtend::OnReleaseAddressableAsset(copy, AutomaticReleaseAssetAction);
    copy->name = key;
    return copy;
}

// The function is taken by value so that the coroutine frame owns it across the suspension; a
// reference could dangle by the time it runs.
engine::Routine LoadLater(std::function<void()> load) {
    co_await engine::Assets::AsyncDelay();
    load();
}

}  // namespace

engine::Node* ResSystem::InstantiateGameObject(std::string_view assetName, engine::Node* parent, OptionalKey keyName,
                                               bool autoRelease) {
    const std::string_view key = keyName.value_or(assetName);
    engine::Node* parked = PoolSystem::GetGameObject(key, parent);
    // autoRelease matters only for a new copy. With asset "Orc" and key "Boss", the pool "Boss" is
    // searched, and a new copy of "Orc" is named "Boss".
    return parked ? parked : NewCopy(assetName, parent, key, autoRelease);
}

engine::Node* ResSystem::InstantiateGameObject(engine::Node* parent, std::string_view keyName, bool autoRelease) {
    return InstantiateGameObject(keyName, parent, keyName, autoRelease);
}

void ResSystem::InstantiateGameObjectAsync(std::string_view assetName, Callback<engine::Node*> callBack,
                                           engine::Node* parent, OptionalKey keyName, bool autoRelease) {
    // Owned strings are needed here and in the capture, because the caller's views may be gone
    // when the load runs.
    const std::string key(keyName.value_or(assetName));
    if (engine::Node* parked = PoolSystem::GetGameObject(key, parent)) {
        if (callBack) callBack(parked);
        return;
    }
    WhenStoreIsReady([asset = std::string(assetName), callBack = std::move(callBack),
                      place = engine::Ref<engine::Node>(parent), key, autoRelease] {
        // Tells a parent that was given and has since been destroyed from one that was never
        // given. The first hands null to the callback, the second still makes a copy.
        const bool parentIsGone = place.IsSet() && !place;
        engine::Node* copy = parentIsGone ? nullptr : NewCopy(asset, place, key, autoRelease);
        if (callBack) callBack(copy);
    });
}

bool ResSystem::UnloadInstance(const engine::Node& obj) {
    return engine::Store().ReleaseInstance(obj);
}

void ResSystem::InitGameObjectPoolForKeyName(std::string_view keyName, int maxCapacity, OptionalKey assetName,
                                             int defaultQuantity) {
    std::vector<engine::Node*> copies;
    // Without an asset name no copies are made, and the call below passes an empty list. A failed
    // copy ends the loop, and those made so far are still offered to the pool.
    for (int i = 0; assetName && i < defaultQuantity; ++i) {
        engine::Node* copy = engine::Store().Instantiate(*assetName);
        if (!copy) break;
        copies.push_back(copy);
    }
    if (PoolSystem::InitGameObjectPool(keyName, maxCapacity, copies)) return;
    // A refused list stays with this function, so the copies are destroyed here rather than left
    // without an owner.
    for (engine::Node* refused : copies) refused->DestroyNow();
}

void ResSystem::InitGameObjectPoolForAssetName(std::string_view assetName, int maxCapacity, int defaultQuantity) {
    InitGameObjectPoolForKeyName(assetName, maxCapacity, assetName, defaultQuantity);
}

void ResSystem::PushGameObjectInPool(NodeOf gameObject) {
    // The result is dropped here and in the other pushes below; a caller that must know of a
    // refusal has to call PoolSystem directly.
    PoolSystem::PushGameObject(gameObject);
}

void ResSystem::PushGameObjectInPool(std::string_view keyName, NodeOf gameObject) {
    PoolSystem::PushGameObject(keyName, gameObject);
}

void ResSystem::InitObjectPool(std::string_view keyName, int maxCapacity) {
    PoolSystem::InitObjectPool(keyName, maxCapacity);
}

void ResSystem::InitObjectPool(const std::type_info& type, int maxCapacity) {
    PoolSystem::InitObjectPool(type, maxCapacity);
}

void ResSystem::PushObjectInPool(PooledObject obj) {
    PoolSystem::PushObject(std::move(obj));
}

void ResSystem::PushObjectInPool(PooledObject obj, std::string_view keyName) {
    PoolSystem::PushObject(std::move(obj), keyName);
}

void ResSystem::UnloadAsset(const engine::Asset* obj) {
    if (obj) engine::Store().Release(*obj);
}

void ResSystem::WhenStoreIsReady(std::function<void()> load) {
    MonoSystem::Start_Coroutine(LoadLater(std::move(load)));
}

}  // namespace VelkFrame
