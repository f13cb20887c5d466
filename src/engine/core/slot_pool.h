#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// Recycles records at fixed addresses, and tells a stale handle from a live one. `T` has a `Handle id`.
template <class T>
class SlotPool {
public:
    T& Take() {
        const Handle id = generations.Take();
        if (id.index == slots.size()) slots.push_back(std::make_unique<T>());
        T& record = *slots[id.index];
        record.id = id;
        return record;
    }
    void Give(T& record) {
        const Handle id = record.id;
        record = T();
        generations.Give(id);
    }
    T* Find(Handle id) const { return generations.IsCurrent(id) ? slots[id.index].get() : nullptr; }

private:
    std::vector<std::unique_ptr<T>> slots;
    Generations generations;
};

}  // namespace engine
