#pragma once

#include <cstddef>
#include <utility>

namespace engine {

/// Asks the processor to bring memory into the cache ahead of its use. It never faults, so the memory may be gone.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
    // A function that only prefetches reads as free of effects, and the compiler would delete its every call. An
    // empty instruction that is said to have effects, and to read the address, keeps it on every processor.
    asm volatile("" : : "r"(address));
}

/// Removes the items that `remove` picks and keeps the others in their order. Before it looks at the item at an
/// index it calls `fetchAhead(index)`, which may prefetch what items further on will need: those still lie in their
/// places, since the list closes up only behind the item looked at.
template <class List, class FetchAhead, class Remove>
void EraseIfFetchingAhead(List& list, FetchAhead fetchAhead, Remove remove) {
    std::size_t kept = 0;
    for (std::size_t index = 0, count = list.size(); index < count; ++index) {
        fetchAhead(index);
        if (remove(list[index])) continue;
        if (kept != index) list[kept] = std::move(list[index]);
        ++kept;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
}

}  // namespace engine
