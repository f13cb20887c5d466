#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// Recycles records at fixed addresses, and tells a stale handle from a live one. `T` has a `Handle id`, which
/// keeps the slot's generation: it moves on when the record is given back.
template <class T>
class SlotPool {
public:
    T& Take() {
        const auto count = static_cast<std::uint32_t>(slots.size());
        const std::uint32_t index = free.Take(count);
        if (index == count) {
            slots.push_back(std::make_unique<T>());
            slots.back()->id = {index, 1};
        }
        return *slots[index];
    }
    void Give(T& record) {
        const Handle next{record.id.index, record.id.generation + 1};
        record = T();
        record.id = next;
        free.Give(next.index);
    }
    T* Find(Handle id) const {
        return id.index < slots.size() && slots[id.index]->id == id ? slots[id.index].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<T>> slots;
    FreeSlots free;
};

}  // namespace engine
