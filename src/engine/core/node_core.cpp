#include "engine/core/node_core.h"

namespace engine {

std::uint32_t NodeCores::Take() {
    std::uint32_t index = used;
    if (spare.empty()) {
        if (used % kBlockSize == 0) blocks.emplace_back(kBlockSize);
        ++used;
    } else {
        index = spare.back();
        spare.pop_back();
    }
    At(index) = NodeCore();
    return index;
}

void NodeCores::Give(std::uint32_t index) {
    spare.push_back(index);
}

}  // namespace engine
