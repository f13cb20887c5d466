#pragma once

namespace engine {

/// Asks the processor to bring memory into the cache ahead of its use. It never faults, so the memory may be gone.
/// Written out by hand on x86, where the compiler drops a built-in prefetch whose address it has had to load.
inline void Prefetch(const void* address) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 (%0)" : : "r"(address));
#else
    __builtin_prefetch(address);
#endif
}

}  // namespace engine
