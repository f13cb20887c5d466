#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace engine {

/// Where small memory comes from. Blocks up to `kLargestPooled` bytes are cut from chunks and recycled by the pool;
/// the chunks, and the larger blocks, come from large regions on huge pages, so that a crowd's nodes, components,
/// routines and cores share a few hundred page table entries instead of thousands. Where the system has no huge pages
/// the regions lie on small ones, and where it maps no region at all, everything comes from the heap.
class SmallMemoryResource final : public std::pmr::memory_resource {
public:
    static constexpr std::size_t kLargestPooled = 4096;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::size_t kRegionSize = 16 * kHugePage;

    /// How regions are had from the system. `map` gives `kRegionSize` bytes on a huge page's boundary, or null.
    struct Pages {
        void* (*map)();
        void (*unmap)(void* region);
    };
    /// The system's own, on small pages where it has no huge ones; on a system without either, `map` gives null.
    static Pages SystemPages();

    /// Once `pages` has failed to map a region, what would have come from the regions comes from `heap`, and the
    /// system is not asked again.
    explicit SmallMemoryResource(Pages pages = SystemPages(),
                                 std::pmr::memory_resource& heap = *std::pmr::new_delete_resource());
    SmallMemoryResource(const SmallMemoryResource&) = delete;
    SmallMemoryResource& operator=(const SmallMemoryResource&) = delete;
    ~SmallMemoryResource() override;

    /// How much of the regions has been handed out, be it given back since. It never goes down.
    std::size_t RegionBytesUsed() const { return regions.BytesUsed(); }

private:
    /// Hands out the regions one piece after the other. What is given back is kept for the next take of its size.
    class Regions final : public std::pmr::memory_resource {
    public:
        Regions(Pages pages, std::pmr::memory_resource& heap);
        Regions(const Regions&) = delete;
        Regions& operator=(const Regions&) = delete;
        ~Regions() override;

        std::size_t BytesUsed() const;

    private:
        struct Region {
            char* start;
            std::size_t used;
        };
        /// The pieces of one size and alignment that were given back, each holding the address of the next.
        struct Spare {
            std::size_t bytes;
            std::size_t alignment;
            void* first;
        };

        Spare* SpareOf(std::size_t bytes, std::size_t alignment);

        void* do_allocate(std::size_t bytes, std::size_t alignment) override;
        void do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) override;
        bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

        Pages pages;
        std::pmr::memory_resource& heap;
        std::vector<Region> regions;
        /// Few, since only the pool's chunks and its own lists, and blocks larger than the pool's, come here.
        std::vector<Spare> spare;
        /// Set once the system has refused a region, so that it is not asked again at every chunk.
        bool refused = false;
    };

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* memory, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    Regions regions;
    std::pmr::unsynchronized_pool_resource pool;
};

}  // namespace engine
