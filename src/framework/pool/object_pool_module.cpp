/*
 * Parks plain objects for reuse in one queue per string key; calls that name a type use its full
 * name as the key. Taking from a missing pool gives none, while pushing to one creates it. The
 * pool records are recycled too: clearing one key parks its record through PoolSystem, and
 * creating a pool looks for a parked record before allocating.
 */
#include "framework/pool/object_pool_module.h"

#include <utility>

#include "framework/pool/pool_system.h"

namespace VelkFrame {

bool ObjectPoolData::PushObj(PooledObject obj) {
    // With a capacity of 2 the third push is refused. Lowering the capacity below the current
    // count drops nothing already parked; it only blocks pushes until enough objects are taken.
    if (maxCapacity != kUnlimited && PoolQueue.Count() >= maxCapacity) return false;
    PoolQueue.Enqueue(std::move(obj));
    return true;
}

PooledObject ObjectPoolData::GetObj() {
    return PoolQueue.Count() > 0 ? PoolQueue.Dequeue() : nullptr;
}

void ObjectPoolData::Desotry(bool pushThisToPool) {
    PoolQueue.Clear();
    maxCapacity = kUnlimited;
    // shared_from_this needs a living shared_ptr owner. In ClearObject that is the extracted map
    // entry, which lasts until this call returns.
    if (pushThisToPool) PoolSystem::PushObject(shared_from_this());
}

void ObjectPoolModule::InitObjectPool(std::string_view keyName, int maxCapacity) {
    if (ObjectPoolData* pool = Find(keyName)) {
        pool->maxCapacity = maxCapacity;
    } else {
        CreateObjectPoolData(keyName, maxCapacity);
    }
}

void ObjectPoolModule::InitObjectPool(const std::type_info& type, int maxCapacity) {
    InitObjectPool(FullName(type), maxCapacity);
}

PooledObject ObjectPoolModule::GetObject(std::string_view keyName) {
    ObjectPoolData* pool = Find(keyName);
    return pool ? pool->GetObj() : nullptr;
}

PooledObject ObjectPoolModule::GetObject(const std::type_info& type) {
    return GetObject(FullName(type));
}

bool ObjectPoolModule::PushObject(PooledObject obj) {
    const std::string& keyName = FullName(obj.Type());
    return PushObject(std::move(obj), keyName);
}

bool ObjectPoolModule::PushObject(PooledObject obj, std::string_view keyName) {
    ObjectPoolData* pool = Find(keyName);
    return (pool ? *pool : CreateObjectPoolData(keyName)).PushObj(std::move(obj));
}

void ObjectPoolModule::ClearObject(std::string_view keyName) {
    // The key goes first: the record is parked in a pool, which could be this very one.
    const auto found = poolDic.find(keyName);
    if (found != poolDic.end()) poolDic.extract(found).mapped()->Desotry(true);
}

void ObjectPoolModule::ClearObject(const std::type_info& type) {
    ClearObject(FullName(type));
}

void ObjectPoolModule::ClearAll() {
    // The map is swapped out first, so a destructor that pushes an object back fills a fresh map
    // rather than changing the one being walked.
    for (const auto& [key, pool] : std::exchange(poolDic, {})) pool->Desotry();
}

int ObjectPoolModule::Count(std::string_view keyName) const {
    const ObjectPoolData* pool = Find(keyName);
    return pool ? pool->PoolQueue.Count() : 0;
}

ObjectPoolData* ObjectPoolModule::Find(std::string_view keyName) const {
    const auto found = poolDic.find(keyName);
    return found == poolDic.end() ? nullptr : found->second.get();
}

PooledObject ObjectPoolModule::Take(std::string_view keyName, const std::type_info& expected) {
    ObjectPoolData* pool = Find(keyName);
    if (!pool || pool->PoolQueue.Count() == 0) return nullptr;
    // Checked while the object is still at the head, so a mismatch throws before anything leaves
    // the queue.
    pool->PoolQueue[0].Expect(expected);
    return pool->GetObj();
}

ObjectPoolData& ObjectPoolModule::CreateObjectPoolData(std::string_view layerName, int capacity) {
    // This only looks for a parked record and never creates a pool, so it cannot recurse into this
    // method.
    const std::shared_ptr<ObjectPoolData> pool = GetOrNew<ObjectPoolData>();
    pool->maxCapacity = capacity;
    poolDic.emplace(layerName, pool);
    return *pool;
}

}  // namespace VelkFrame
