#include "engine/core/small_memory.h"

#include <algorithm>
#include <memory_resource>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace engine {

namespace {

#ifndef __SANITIZE_ADDRESS__
/// Hands out the pool's chunks from large regions on huge pages, where the system allows them. A crowd's nodes,
/// components and routines then share a few hundred page table entries instead of thousands, which is what a frame
/// over all of them would otherwise spend most of its time looking up. What is asked for beyond a region's size,
/// or on a system without huge pages, comes from the heap as usual.
class Regions final : public std::pmr::memory_resource {
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::size_t kRegionSize = 16 * kHugePage;

    struct Region {
        char* start;
        std::size_t used;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
#ifdef __linux__
        if (bytes <= kRegionSize / 4 && alignment <= kHugePage) {
            if (regions.empty() || !Fits(regions.back(), bytes, alignment)) AddRegion();
            if (!regions.empty() && Fits(regions.back(), bytes, alignment)) {
                Region& region = regions.back();
                region.used = AlignUp(region.used, alignment);
                void* taken = region.start + region.used;
                region.used += bytes;
                return taken;
            }
        }
#endif
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }

    void do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) override {
        // The pool keeps its chunks for good, so a region's memory is never given back; only the heap's is.
        const auto* place = static_cast<const char*>(memory);
        const bool inRegion = std::ranges::any_of(regions, [place](const Region& region) {
            return place >= region.start && place < region.start + kRegionSize;
        });
        if (!inRegion) std::pmr::new_delete_resource()->deallocate(memory, bytes, alignment);
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    static std::size_t AlignUp(std::size_t offset, std::size_t alignment) {
        return (offset + alignment - 1) / alignment * alignment;
    }
    static bool Fits(const Region& region, std::size_t bytes, std::size_t alignment) {
        return AlignUp(region.used, alignment) + bytes <= kRegionSize;
    }

    void AddRegion() {
#ifdef __linux__
        // Mapped with a huge page's worth to spare, so that the region can start on a huge page's boundary.
        void* mapped =
            mmap(nullptr, kRegionSize + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) return;
        auto* start = static_cast<char*>(mapped);
        start += AlignUp(reinterpret_cast<std::uintptr_t>(start), kHugePage) - reinterpret_cast<std::uintptr_t>(start);
        madvise(start, kRegionSize, MADV_HUGEPAGE);
        regions.push_back({start, 0});
#endif
    }

    std::vector<Region> regions;
};
#endif

std::pmr::memory_resource& Memory() {
#ifdef __SANITIZE_ADDRESS__
    // Recycling would hide a use after free from the sanitizer.
    return *std::pmr::new_delete_resource();
#else
    // Never destroyed, since statics that hold small memory, such as the nodes' cores, may be destroyed after it.
    struct Parts {
        Regions regions;
        std::pmr::unsynchronized_pool_resource pool{{.max_blocks_per_chunk = 1024}, &regions};
    };
    union Forever {
        Forever() : parts() {}
        ~Forever() {}
        Parts parts;
    };
    static Forever forever;
    return forever.parts.pool;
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
