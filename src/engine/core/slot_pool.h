#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Names one use of one slot of a `SlotPool`.
struct SlotId {
    std::uint32_t index = 0;
    /// 0 names nothing.
    std::uint32_t generation = 0;

    bool operator==(const SlotId&) const = default;
};

/// Recycles records at fixed addresses, and tells a stale id from a live one. `T` has a `SlotId id`.
template <class T>
class SlotPool {
public:
    T& Take() {
        if (spare.empty()) {
            const auto index = static_cast<std::uint32_t>(slots.size());
            slots.push_back(std::make_unique<T>());
            slots.back()->id = {index, 1};
            return *slots.back();
        }
        T& record = *slots[spare.back()];
        spare.pop_back();
        return record;
    }
    void Give(T& record) {
        const SlotId next{record.id.index, record.id.generation + 1};
        record = T();
        record.id = next;
        spare.push_back(next.index);
    }
    T* Find(SlotId id) const {
        return id.index < slots.size() && slots[id.index]->id == id ? slots[id.index].get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<T>> slots;
    std::vector<std::uint32_t> spare;
};

}  // namespace engine
