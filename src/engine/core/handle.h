#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// Names one life of one slot of a table. The table moves the slot's generation on when that life ends, and from
/// then on the handle reads as stale: this is how the engine asks whether anything is still there.
struct Handle {
    std::uint32_t index = 0;
    /// Tables start their generations above 0, so a handle left as it was made names nothing.
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// The free slots of a table, handed out lowest first: what is made together then lies together and in order,
/// also after a teardown has freed its slots in another order.
class FreeSlots {
public:
    /// A free slot, or `count` when none is: the caller then grows its table by one.
    std::uint32_t Take(std::uint32_t count) {
        if (free.empty()) return count;
        std::ranges::pop_heap(free, std::greater{});
        const std::uint32_t index = free.back();
        free.pop_back();
        return index;
    }
    void Reserve(std::size_t count) { free.reserve(count); }
    void Give(std::uint32_t index) {
        free.push_back(index);
        std::ranges::push_heap(free, std::greater{});
    }

private:
    std::vector<std::uint32_t> free;
};

/// The current generation of every slot of a table whose records keep no generation of their own.
class Generations {
public:
    /// Counts from `first`, which is at least 1.
    explicit Generations(std::uint32_t first = 1) : first(std::max(first, 1u)) {}

    /// Room for so many slots, taken now rather than while they are being handed out.
    void Reserve(std::size_t count) {
        current.reserve(count);
        free.Reserve(count);
    }
    Handle Take() {
        const auto count = static_cast<std::uint32_t>(current.size());
        const std::uint32_t index = free.Take(count);
        if (index == count) current.push_back(first);
        return {index, current[index]};
    }
    /// Ends this life of the slot: its handles go stale. Does nothing to a stale handle.
    void End(Handle handle) {
        if (IsCurrent(handle)) highest = std::max(highest, ++current[handle.index]);
    }
    /// Ends the life, if it still runs, and frees the slot to be taken again.
    void Give(Handle handle) {
        End(handle);
        free.Give(handle.index);
    }
    bool IsCurrent(Handle handle) const {
        return handle.index < current.size() && current[handle.index] == handle.generation;
    }
    /// Where the generation of a slot lies, for asking the processor to fetch it ahead.
    const std::uint32_t* At(std::uint32_t index) const { return current.data() + index; }
    /// Above every generation handed out so far.
    std::uint32_t Next() const { return std::max(highest, first) + 1; }

private:
    std::uint32_t first;
    std::uint32_t highest = 0;
    std::vector<std::uint32_t> current;
    FreeSlots free;
};

}  // namespace engine
