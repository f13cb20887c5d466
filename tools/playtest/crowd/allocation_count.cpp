#include "crowd/allocation_count.h"

#include <cstdlib>
#include <new>

#include "engine/core/build_target.h"

namespace {
thread_local std::int64_t count = 0;
}

std::int64_t AllocationCount() {
    return count;
}

// The address sanitizer owns the allocator, and calls a hook; elsewhere the program brings its own `operator new`.
#if ENGINE_ADDRESS_SANITIZER
extern "C" void __sanitizer_malloc_hook(const volatile void* /*memory*/, std::size_t /*size*/) {
    ++count;
}
#else
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
#endif
