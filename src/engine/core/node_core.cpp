#include "engine/core/node_core.h"

namespace engine {

std::uint32_t NodeCores::Take(Node& owner) {
    const std::uint32_t index = free.Take(count);
    if (index == count) {
        if (count % kBlockSize == 0) blocks.emplace_back(kBlockSize);
        owners.push_back(&owner);
        ++count;
    } else {
        owners[index] = &owner;
    }
    NodeCore& core = At(index);
    core = NodeCore{.life = core.life};
    return index;
}

void NodeCores::Give(std::uint32_t index) {
    ++At(index).life;
    owners[index] = nullptr;
    free.Give(index);
}

}  // namespace engine
