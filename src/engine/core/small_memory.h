#pragma once

#include <cstddef>
#include <vector>

namespace engine {

/// Memory for the many small things that nodes and routines are made of. It is cut from large blocks and recycled, so
/// a pool that has to grow in the middle of a battle seldom asks the heap, and a template's parts lie side by side.
void* TakeSmallMemory(std::size_t size);
void GiveSmallMemory(void* memory, std::size_t size);

template <class T>
struct SmallAllocator {
    using value_type = T;

    SmallAllocator() = default;
    template <class U>
    SmallAllocator(const SmallAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeSmallMemory(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) { GiveSmallMemory(memory, count * sizeof(T)); }
    bool operator==(const SmallAllocator&) const = default;
};

/// A list that belongs to a node or a component of which there are many.
template <class T>
using SmallVector = std::vector<T, SmallAllocator<T>>;

/// A base that puts its class in small memory.
struct InSmallMemory {
    static void* operator new(std::size_t size) { return TakeSmallMemory(size); }
    static void operator delete(void* memory, std::size_t size) { GiveSmallMemory(memory, size); }
};

}  // namespace engine
