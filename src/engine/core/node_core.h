#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/prefetch.h"
#include "engine/core/small_memory.h"

namespace engine {

class Node;

/// What walks over many nodes read of each: its place in its parent, its parent, and its life. These lie side by
/// side in large blocks, apart from the rest of the node, so that a walk up a crowd's trees stays in the cache.
struct NodeCore {
    /// The parent of a node outside any tree.
    static constexpr std::uint32_t kNone = ~0u;
    /// The parent of a scene's trunk, which stands above the top-level nodes.
    static constexpr std::uint32_t kTrunk = ~1u;
    /// Marks the parent of a top-level node, its scene's trunk. A trunk places nothing, so the walks up a tree stop
    /// at the first parent that is so marked or is none of the above: at the first that is not below this.
    static constexpr std::uint32_t kTrunkMark = 1u << 31;

    Affine LocalMatrix() const {
        return {turn * localScale.x, Vec2(-turn.y, turn.x) * localScale.y, anchorPoint + Vec2(localPosition)};
    }

    Vec3 localPosition{0};
    Vec3 localScale{1};
    Vec2 anchorPoint{0};
    /// Cosine and sine of the local rotation.
    Vec2 turn{1, 0};
    /// The core of the node's parent: the only record of who that is.
    std::uint32_t parent = kNone;
    /// The generation of the node's handles of life: it moves on whenever the node stops being active in the tree,
    /// and when the core is given back, so a handle taken in one life never matches a later one.
    std::uint32_t life = 1;
};

/// The cores of a world's nodes. Cores never move, and each knows the node that it belongs to.
class NodeCores {
public:
    NodeCores() = default;
    NodeCores(const NodeCores&) = delete;
    NodeCores& operator=(const NodeCores&) = delete;

    std::uint32_t Take(Node& owner);
    void Give(std::uint32_t index);

    NodeCore& At(std::uint32_t index) { return blocks[index / kBlockSize][index % kBlockSize]; }
    const NodeCore& At(std::uint32_t index) const { return blocks[index / kBlockSize][index % kBlockSize]; }
    Node& Owner(std::uint32_t index) const { return *owners[index]; }

    /// Names the node's present life: it reads stale once the node stops being active in the tree.
    Handle LifeOf(std::uint32_t index) const { return {index, At(index).life}; }
    bool IsCurrent(Handle life) const { return life.index < count && At(life.index).life == life.generation; }

    /// Asks the processor to fetch a core and the one after it, where a template's next node usually lies.
    void Prefetch(std::uint32_t index) const {
        const NodeCore* core = &At(index);
        engine::Prefetch(core);
        engine::Prefetch(core + 1);
    }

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

    std::vector<Block> blocks;
    std::vector<Node*> owners;
    FreeSlots free;
    std::uint32_t count = 0;
};

}  // namespace engine
