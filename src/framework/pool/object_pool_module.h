#pragma once

#include <memory>
#include <string_view>

#include "engine/core/string_map.h"
#include "framework/pool/pooled_object.h"
#include "framework/pool/ring_queue.h"
#include "framework/root/type_name.h"

namespace VelkFrame {

/// The capacity of a pool that never refuses.
inline constexpr int kUnlimited = -1;

/// One pool of plain objects.
class ObjectPoolData : public std::enable_shared_from_this<ObjectPoolData> {
public:
    explicit ObjectPoolData(int capacity = kUnlimited) : maxCapacity(capacity) {}

    /// A full pool drops the object and gives false.
    bool PushObj(PooledObject obj);
    /// The oldest, or none.
    PooledObject GetObj();
    /// Empties the pool, and may park this record for the next new one.
    void Desotry(bool pushThisToPool = false);

    RingQueue<PooledObject> PoolQueue;
    int maxCapacity;
};

/// Pools of plain objects by key. Where no key is given it is the full name of the class.
class ObjectPoolModule {
public:
    /// Creates the pool or sets its capacity.
    void InitObjectPool(std::string_view keyName, int maxCapacity = kUnlimited);
    void InitObjectPool(const std::type_info& type, int maxCapacity = kUnlimited);
    /// Also tops it up to `defaultQuantity`, as far as its capacity allows.
    template <class T>
    void InitObjectPool(std::string_view keyName, int maxCapacity = kUnlimited, int defaultQuantity = 0) {
        InitObjectPool(keyName, maxCapacity);
        for (int i = Count(keyName); i < defaultQuantity; ++i) PushObject(std::make_shared<T>(), keyName);
    }
    template <class T>
    void InitObjectPool(int maxCapacity = kUnlimited, int defaultQuantity = 0) {
        InitObjectPool<T>(FullName<T>(), maxCapacity, defaultQuantity);
    }

    /// The oldest parked object, or none.
    PooledObject GetObject(std::string_view keyName);
    PooledObject GetObject(const std::type_info& type);
    /// An object of another class stays parked, and `std::invalid_argument` is thrown.
    template <class T>
    std::shared_ptr<T> GetObject(std::string_view keyName = FullName<T>()) {
        return Take(keyName, typeid(T)).template As<T>();
    }
    template <class T>
    std::shared_ptr<T> GetOrNew(std::string_view keyName = FullName<T>()) {
        std::shared_ptr<T> parked = GetObject<T>(keyName);
        return parked ? parked : std::make_shared<T>();
    }

    /// The first push under a key makes an unlimited pool. False when the pool is full.
    bool PushObject(PooledObject obj);
    bool PushObject(PooledObject obj, std::string_view keyName);

    void ClearObject(std::string_view keyName);
    void ClearObject(const std::type_info& type);
    template <class T>
    void ClearObject() {
        ClearObject(FullName<T>());
    }
    void ClearAll();

    /// How many are parked under the key.
    int Count(std::string_view keyName) const;
    const engine::StringMap<std::shared_ptr<ObjectPoolData>>& PoolDic() const { return poolDic; }

private:
    ObjectPoolData* Find(std::string_view keyName) const;
    PooledObject Take(std::string_view keyName, const std::type_info& expected);
    ObjectPoolData& CreateObjectPoolData(std::string_view layerName, int capacity = kUnlimited);

    engine::StringMap<std::shared_ptr<ObjectPoolData>> poolDic;
};

}  // namespace VelkFrame
