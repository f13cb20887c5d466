#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/prefetch.h"
#include "engine/core/small_memory.h"

namespace engine {

class Node;

/// What walks over many nodes read of each: its place in its parent, and its parent. These lie side by side in large
/// blocks, apart from the rest of the node, so that a walk up a crowd's trees stays in the cache.
struct NodeCore {
    /// The parent of a node outside any tree.
    static constexpr std::uint32_t kNone = ~0u;
    /// The parent of a scene's trunk, which stands above the top-level nodes.
    static constexpr std::uint32_t kTrunk = ~1u;
    /// Marks the parent of a top-level node, its scene's trunk. A trunk places nothing, so the walks up a tree stop
    /// at the first parent that is so marked or is none of the above: at the first that is not below this.
    static constexpr std::uint32_t kTrunkMark = 1u << 31;

    Affine LocalMatrix() const {
        return {cosSin * localScale.x, Vec2(-cosSin.y, cosSin.x) * localScale.y, anchorPoint + Vec2(localPosition)};
    }

    Vec3 localPosition{0};
    Vec3 localScale{1};
    Vec2 anchorPoint{0};
    /// The cosine and the sine of the local rotation.
    Vec2 cosSin{1, 0};
    /// The core of the node's parent: the only record of who that is.
    std::uint32_t parent = kNone;
};

/// The cores of a world's nodes, a slot of a `HandleTable` each. Cores never move, and each knows the node that it
/// belongs to. A core's life ends whenever its node stops being active in the tree, and when the core is given back,
/// and the next one starts at once, so a handle taken in one life never matches a later one. A life taken while the
/// node is not active in the tree lasts until the node next stops being so, or until its core is given back.
class NodeCores {
public:
    NodeCores() = default;
    NodeCores(const NodeCores&) = delete;
    NodeCores& operator=(const NodeCores&) = delete;

    /// The handle gives the core back; its index names the core.
    Handle<NodeCore> Take(Node& owner);
    /// For the node's destructor: as `HandleTable::GiveOrReport`.
    void GiveOrReport(Handle<NodeCore> taken) noexcept;

    NodeCore& At(std::uint32_t index) { return blocks[index / kBlockSize][index % kBlockSize]; }
    const NodeCore& At(std::uint32_t index) const { return blocks[index / kBlockSize][index % kBlockSize]; }
    Node& Owner(std::uint32_t index) const { return *owners[index]; }

    /// Names the node's present life: it reads stale once the node next stops being active in the tree.
    Handle<NodeCore> Life(std::uint32_t index) const { return lives.Life(index); }
    void EndLife(std::uint32_t index) { lives.End(lives.Life(index)); }
    bool IsAlive(Handle<NodeCore> life) const { return lives.IsAlive(life); }

    /// Asks the processor to fetch a core and the one after it, where a template's next node usually lies.
    void Prefetch(std::uint32_t index) const {
        const NodeCore* core = &At(index);
        engine::Prefetch(core);
        engine::Prefetch(core + 1);
    }
    /// Asks the processor to fetch what tells whether a core's life goes on.
    void PrefetchLife(std::uint32_t index) const { engine::Prefetch(lives.At(index)); }

    /// The matrix that takes the node's own space into the world's.
    Affine WorldMatrix(std::uint32_t index) const {
        const NodeCore* core = &At(index);
        Affine matrix = core->LocalMatrix();
        while (core->parent < NodeCore::kTrunkMark) {
            core = &At(core->parent);
            matrix = core->LocalMatrix() * matrix;
        }
        return matrix;
    }

private:
    static constexpr std::uint32_t kBlockSize = 4096;
    /// Never resized once made, so its cores stay where they are. In small memory, which lies on huge pages.
    using Block = SmallVector<NodeCore>;

    HandleTable<NodeCore> lives;
    std::vector<Block> blocks;
    std::vector<Node*> owners;
};

}  // namespace engine
