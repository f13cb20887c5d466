/*
 * Pairs each slot taken from `lives` with a core and its owner, adding cores in blocks.
 */
#include "engine/core/node_core.h"

namespace engine {

Handle<NodeCore> NodeCores::Take(Node& owner) {
    const Handle<NodeCore> taken = lives.Take();
    if (taken.index == owners.size()) {
        if (taken.index % kBlockSize == 0) blocks.emplace_back(kBlockSize);
        owners.push_back(&owner);
    } else {
        owners[taken.index] = &owner;
    }
    // A reused slot may still hold its previous owner's values.
    At(taken.index) = NodeCore{};
    return taken;
}

void NodeCores::GiveOrReport(Handle<NodeCore> taken) noexcept {
    if (lives.GiveOrReport(taken)) owners[taken.index] = nullptr;
}

}  // namespace engine
