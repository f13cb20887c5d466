#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/prefetch.h"
#include "engine/core/small_memory.h"

namespace engine {

/// What walks over many nodes read of each: its place in its parent, its parent, and its life. These lie side by
/// side in large blocks, apart from the rest of the node, so that a walk up a crowd's trees stays in the cache.
struct NodeCore {
    static constexpr std::uint32_t kNone = ~0u;

    Affine LocalMatrix() const {
        return {turn * localScale.x, Vec2(-turn.y, turn.x) * localScale.y, anchorPoint + Vec2(localPosition)};
    }

    Vec3 localPosition{0};
    Vec3 localScale{1};
    Vec2 anchorPoint{0};
    /// Cosine and sine of the local rotation.
    Vec2 turn{1, 0};
    /// The core of the parent whose matrix applies to this one; `kNone` for a top-level node.
    std::uint32_t parent = kNone;
    /// Goes up whenever the node stops being active in the tree.
    std::uint32_t life = 0;
};

/// Every node's core. Like the generations of `Ref`s it is memory, not game state, so it outlives the worlds; cores
/// never move, so a node may keep references into its own.
class NodeCores {
public:
    static std::uint32_t Take();
    static void Give(std::uint32_t index);
    static NodeCore& At(std::uint32_t index) { return blocks[index / kBlockSize][index % kBlockSize]; }
    /// Asks the processor to fetch a core and the one after it, where a template's next node usually lies.
    static void Prefetch(std::uint32_t index) {
        const NodeCore* core = &At(index);
        engine::Prefetch(core);
        engine::Prefetch(core + 1);
    }

    /// The matrix that takes the node's own space into the world's.
    static Affine WorldMatrix(std::uint32_t index) {
        const NodeCore* core = &At(index);
        Affine matrix = core->LocalMatrix();
        while (core->parent != NodeCore::kNone) {
            core = &At(core->parent);
            matrix = core->LocalMatrix() * matrix;
        }
        return matrix;
    }

private:
    static constexpr std::uint32_t kBlockSize = 4096;
    /// Never resized once made, so its cores stay where they are. In small memory, which lies on huge pages.
    using Block = SmallVector<NodeCore>;

    static inline std::vector<Block> blocks;
    static inline std::vector<std::uint32_t> spare;
    static inline std::uint32_t used = 0;
};

}  // namespace engine
