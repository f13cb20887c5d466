#include "engine/core/small_memory.h"

#include <memory_resource>

namespace engine {

namespace {

std::pmr::memory_resource& Memory() {
#ifdef __SANITIZE_ADDRESS__
    // Recycling would hide a use after free from the sanitizer.
    return *std::pmr::new_delete_resource();
#else
    static std::pmr::unsynchronized_pool_resource pool({.max_blocks_per_chunk = 1024});
    return pool;
#endif
}

}  // namespace

void* TakeSmallMemory(std::size_t size) {
    return Memory().allocate(size);
}

void GiveSmallMemory(void* memory, std::size_t size) {
    Memory().deallocate(memory, size);
}

}  // namespace engine
