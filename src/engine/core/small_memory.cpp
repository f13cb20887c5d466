#include "engine/core/small_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/build_target.h"
#include "engine/core/small_memory_resource.h"

#if ENGINE_SYSTEM_LINUX
#include <sys/mman.h>
#endif

namespace engine {

namespace {

std::size_t AlignUp(std::size_t offset, std::size_t alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

void* MapRegion() {
#if ENGINE_SYSTEM_LINUX
    constexpr std::size_t kRegionSize = SmallMemoryResource::kRegionSize;
    constexpr std::size_t kHugePage = SmallMemoryResource::kHugePage;
    // Mapped with a huge page's worth to spare, so that the region can start on a huge page's boundary; the spare
    // on either side is given back.
    constexpr std::size_t padded = kRegionSize + kHugePage;
    void* mapped = mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* const first = static_cast<char*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(first);
    char* const start = first + (AlignUp(address, kHugePage) - address);
    char* const end = start + kRegionSize;
    if (start != first) munmap(first, static_cast<std::size_t>(start - first));
    if (end != first + padded) munmap(end, static_cast<std::size_t>(first + padded - end));
    // Only advice: where the system has no huge pages, the region lies on small ones.
    madvise(start, kRegionSize, MADV_HUGEPAGE);
    return start;
#else
    return nullptr;
#endif
}

void UnmapRegion([[maybe_unused]] void* region) {
#if ENGINE_SYSTEM_LINUX
    munmap(region, SmallMemoryResource::kRegionSize);
#endif
}

std::pmr::memory_resource& Memory() {
#if ENGINE_ADDRESS_SANITIZER
    // Recycling would hide a use after free from the sanitizer.
    return *std::pmr::new_delete_resource();
#else
    // Never destroyed: whatever still holds small memory at the program's exit, such as a world kept in a static,
    // may give it back after this file's statics would have gone.
    union Forever {
        Forever() : resource() {}
        ~Forever() {}
        SmallMemoryResource resource;
    };
    static Forever forever;
    return forever.resource;
#endif
}

}  // namespace

SmallMemoryResource::Pages SmallMemoryResource::SystemPages() {
    return {.map = MapRegion, .unmap = UnmapRegion};
}

SmallMemoryResource::SmallMemoryResource(Pages pages, std::pmr::memory_resource& heap)
    : regions(pages, heap),
      pool({.max_blocks_per_chunk = 1024, .largest_required_pool_block = kLargestPooled}, &regions) {}

SmallMemoryResource::~SmallMemoryResource() = default;

void* SmallMemoryResource::do_allocate(std::size_t bytes, std::size_t alignment) {
    return pool.allocate(bytes, alignment);
}

void SmallMemoryResource::do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) {
    pool.deallocate(memory, bytes, alignment);
}

SmallMemoryResource::Regions::Regions(Pages pages, std::pmr::memory_resource& heap) : pages(pages), heap(heap) {
    // Enough for every size that a game gives back, so that giving back takes nothing from the heap.
    spare.reserve(64);
}

SmallMemoryResource::Regions::~Regions() {
    for (const Region& region : regions) pages.unmap(region.start);
}

std::size_t SmallMemoryResource::Regions::BytesUsed() const {
    std::size_t used = 0;
    for (const Region& region : regions) used += region.used;
    return used;
}

void* SmallMemoryResource::Regions::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes > kRegionSize / 4 || alignment > kHugePage) return heap.allocate(bytes, alignment);
    if (Spare* kept = SpareOf(bytes, alignment); kept && kept->first) {
        void* piece = kept->first;
        std::memcpy(&kept->first, piece, sizeof(void*));
        return piece;
    }
    const auto fits = [bytes, alignment](const Region& region) {
        return AlignUp(region.used, alignment) + bytes <= kRegionSize;
    };
    if (!refused && (regions.empty() || !fits(regions.back()))) {
        if (void* start = pages.map()) {
            regions.push_back({static_cast<char*>(start), 0});
        } else {
            refused = true;
        }
    }
    if (regions.empty() || !fits(regions.back())) return heap.allocate(bytes, alignment);
    Region& region = regions.back();
    region.used = AlignUp(region.used, alignment);
    void* piece = region.start + region.used;
    region.used += bytes;
    return piece;
}

void SmallMemoryResource::Regions::do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) {
    const auto* place = static_cast<const char*>(memory);
    const bool inRegion = std::ranges::any_of(
        regions, [place](const Region& region) { return place >= region.start && place < region.start + kRegionSize; });
    if (!inRegion) {
        heap.deallocate(memory, bytes, alignment);
    } else if (bytes >= sizeof(void*)) {
        // A piece too small to hold an address stays unused; the pool gives back none so small.
        Spare* kept = SpareOf(bytes, alignment);
        if (!kept) kept = &spare.emplace_back(Spare{bytes, alignment, nullptr});
        std::memcpy(memory, &kept->first, sizeof(void*));
        kept->first = memory;
    }
}

SmallMemoryResource::Regions::Spare* SmallMemoryResource::Regions::SpareOf(std::size_t bytes, std::size_t alignment) {
    const auto found = std::ranges::find_if(
        spare, [bytes, alignment](const Spare& kept) { return kept.bytes == bytes && kept.alignment == alignment; });
    return found == spare.end() ? nullptr : &*found;
}

void* TakeSmallMemory(std::size_t size) {
    return Memory().allocate(size);
}

void GiveSmallMemory(void* memory, std::size_t size) {
    Memory().deallocate(memory, size);
}

}  // namespace engine
