#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "crowd/allocation_count.h"
#include "engine/core/build_target.h"
#include "engine/core/small_memory_resource.h"

using namespace engine;

// Present only in a program that the address sanitizer watches.
extern "C" [[gnu::weak]] int __asan_address_is_poisoned(const volatile void* address);

namespace {

/// The heap, counting what is out of it.
class CountingHeap final : public std::pmr::memory_resource {
public:
    std::size_t outstanding = 0;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        outstanding += bytes;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) override {
        outstanding -= bytes;
        std::pmr::new_delete_resource()->deallocate(memory, bytes, alignment);
    }
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }
};

int refusals = 0;

SmallMemoryResource::Pages RefusingPages() {
    return {.map = []() -> void* {
                ++refusals;
                return nullptr;
            },
            .unmap = [](void* /*region*/) { FAIL() << "nothing was mapped"; }};
}

TEST(SmallMemory, ReusesWhatIsGivenBackAndTakesNothingFromTheHeap) {
    CountingHeap heap;
    SmallMemoryResource memory(SmallMemoryResource::SystemPages(), heap);
    const auto takeAndGive = [&memory](std::size_t size) {
        void* block = memory.allocate(size);
        std::memset(block, 1, size);
        memory.deallocate(block, size);
    };
    // The first take maps the region, and the resource notes it on the heap.
    takeAndGive(8);
    for (const std::size_t size :
         {std::size_t{64}, SmallMemoryResource::kLargestPooled + 1, std::size_t{64} << 10, std::size_t{1} << 20}) {
        // Neither the heap handed to the resource nor the program's own heap, where the lists of what was given
        // back could be kept.
        const std::int64_t allocations = AllocationCount();
        takeAndGive(size);
        const std::size_t used = memory.RegionBytesUsed();
        for (int round = 0; round < 200; ++round) takeAndGive(size);
        EXPECT_EQ(AllocationCount(), allocations) << size;
        EXPECT_EQ(memory.RegionBytesUsed(), used) << size;
    }
    EXPECT_GT(memory.RegionBytesUsed(), 0u);
    EXPECT_EQ(heap.outstanding, 0u);
}

TEST(SmallMemory, RefusedRegionIsNotAskedForAgain) {
    CountingHeap heap;
    refusals = 0;
    {
        SmallMemoryResource memory(RefusingPages(), heap);
        // Blocks of every pooled size, enough of them that each size's pool takes several chunks.
        std::vector<std::pair<void*, std::size_t>> taken;
        for (std::size_t size = 8; size <= SmallMemoryResource::kLargestPooled; size *= 2) {
            for (int count = 0; count < 100; ++count) {
                void* block = memory.allocate(size);
                std::memset(block, 1, size);
                taken.emplace_back(block, size);
            }
        }
        EXPECT_EQ(refusals, 1);
        EXPECT_EQ(memory.RegionBytesUsed(), 0u);
        EXPECT_GT(heap.outstanding, 0u);
        for (const auto& [block, size] : taken) memory.deallocate(block, size);
    }
    EXPECT_EQ(heap.outstanding, 0u);
}

TEST(BuildTarget, KnowsWhetherTheAddressSanitizerWatches) {
    EXPECT_EQ(ENGINE_ADDRESS_SANITIZER == 1, &__asan_address_is_poisoned != nullptr);
}

}  // namespace
