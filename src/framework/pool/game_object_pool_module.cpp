/*
 * Keeps node pools by key and creates, fills, serves and clears them. Setting up a pool or pushing
 * under a new key creates it, while taking from an unknown key gives null. Parking and capacity
 * are left to `GameObjectPoolData`; this code decides which pool is meant and how many nodes it
 * starts with. `Clear` hands the record and layer node on for reuse, `ClearAll` does not.
 */
#include "framework/pool/game_object_pool_module.h"

#include <utility>

#include "engine/store/assets.h"
#include "framework/pool/pool_system.h"
#include "framework/root/velk_log.h"

namespace VelkFrame {
namespace {

bool CheckFits(int quantity, int maxCapacity) {
    const bool fits = maxCapacity == kUnlimited || quantity <= maxCapacity;
    if (!fits) VelkLog::Error("默认容量超出最大容量限制");
    return fits;
}

}  // namespace

void GameObjectPoolModule::InitObjectPool(std::string_view keyName, int maxCapacity, OptionalKey templateKey,
                                          int defaultQuantity) {
    // Checked before anything else, so a refused call leaves an existing pool and its capacity
    // untouched.
    if (!CheckFits(defaultQuantity, maxCapacity)) return;
    // Has to be read before `SetUp`, which creates a missing pool.
    const bool existed = Find(keyName) != nullptr;
    GameObjectPoolData& pool = SetUp(keyName, maxCapacity);
    if (existed ? defaultQuantity < 1 : defaultQuantity == 0) return;
    // By now the pool exists with its new capacity; only the filling is given up.
    if (!templateKey) {
        VelkLog::Error(existed ? "默认对象未指定" : "默认容量或默认对象未指定");
        return;
    }
    // Tops the pool up instead of adding the full quantity: with 3 nodes parked and a default of
    // 5, two copies are made.
    for (int i = pool.PoolQueue.Count(); i < defaultQuantity; ++i) {
        engine::Node* copy = engine::Store().Instantiate(*templateKey, pool.RootTransform);
        // A failed copy ends the filling and keeps the copies made so far.
        if (!copy) return;
        pool.PushObj(*copy);
    }
}

void GameObjectPoolModule::InitObjectPool(std::string_view templateKey, int maxCapacity, int defaultQuantity) {
    InitObjectPool(templateKey, maxCapacity, templateKey, defaultQuantity);
}

bool GameObjectPoolModule::InitObjectPool(std::string_view keyName, int maxCapacity,
                                          std::span<engine::Node* const> gameObjects) {
    const int wanted = static_cast<int>(gameObjects.size());
    if (!CheckFits(wanted, maxCapacity)) return false;
    GameObjectPoolData& pool = SetUp(keyName, maxCapacity);
    for (engine::Node* obj : gameObjects) {
        // `wanted` is the total to have parked, not the number to add. With 3 parked and 4 given,
        // the first is parked and the other three are destroyed, so the caller gives up all the
        // nodes it passes.
        if (pool.PoolQueue.Count() < wanted) {
            obj->name = keyName;
            pool.PushObj(*obj);
        } else {
            obj->Destroy();
        }
    }
    return true;
}

engine::Node* GameObjectPoolModule::GetObject(std::string_view keyName, engine::Node* parent) {
    GameObjectPoolData* pool = Find(keyName);
    return pool ? pool->GetObj(parent) : nullptr;
}

bool GameObjectPoolModule::PushObject(std::string_view keyName, engine::Node& obj) {
    GameObjectPoolData* pool = Find(keyName);
    // False means that the pool was full and `obj` has been destroyed.
    return (pool ? *pool : CreateGameObjectPoolData(keyName)).PushObj(obj);
}

void GameObjectPoolModule::Clear(std::string_view keyName) {
    // The key goes first: the layer node is parked in a pool, which could be this very one.
    const auto found = poolDic.find(keyName);
    // The extracted entry holds the `shared_ptr` until the statement ends, which keeps the record
    // alive while `Desotry` runs and lets it share itself.
    if (found != poolDic.end()) poolDic.extract(found).mapped()->Desotry(true);
}

void GameObjectPoolModule::ClearAll() {
    // The map is emptied before the first pool is destroyed, and the loop owns the old entries
    // until it ends.
    for (const auto& [key, pool] : std::exchange(poolDic, {})) pool->Desotry();
}

int GameObjectPoolModule::Count(std::string_view keyName) const {
    const GameObjectPoolData* pool = Find(keyName);
    return pool ? pool->PoolQueue.Count() : 0;
}

GameObjectPoolData* GameObjectPoolModule::Find(std::string_view keyName) const {
    const auto found = poolDic.find(keyName);
    return found == poolDic.end() ? nullptr : found->second.get();
}

GameObjectPoolData& GameObjectPoolModule::SetUp(std::string_view keyName, int maxCapacity) {
    GameObjectPoolData* pool = Find(keyName);
    if (!pool) return CreateGameObjectPoolData(keyName, maxCapacity);
    // A capacity below the number already parked removes nothing; it only makes later pushes fail
    // until enough nodes are taken.
    pool->maxCapacity = maxCapacity;
    return *pool;
}

GameObjectPoolData& GameObjectPoolModule::CreateGameObjectPoolData(std::string_view layerName, int maxCapacity) {
    // May be a record that `Clear` handed back. Its queue was emptied then, and `Init` sets its
    // layer node and capacity anew.
    std::shared_ptr<GameObjectPoolData> pool = PoolSystem::GetObject<GameObjectPoolData>();
    if (!pool) pool = std::make_shared<GameObjectPoolData>();
    pool->Init(layerName, *poolRootTransform, maxCapacity);
    // `emplace` does not replace an entry, so the key must be new; both callers look it up first.
    // The map's share also keeps the returned reference valid.
    poolDic.emplace(layerName, pool);
    return *pool;
}

}  // namespace VelkFrame
