#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/node.h"

namespace engine {

/// Calls the components' creation and per-frame hooks, and holds destroyed nodes until the frame ends.
class Lifecycle {
public:
    void BeginBuild() { ++buildDepth; }
    /// The outermost end runs the creation hooks, unless the build has failed.
    void EndBuild(bool succeeded);
    void Added(Component& component);
    /// Puts a component that has just been enabled into the lists of the hooks that it overrides.
    void Enlist(Component& component);

    /// Components are called in the order in which they were enabled.
    void Run(Component::Hook hook);

    void DestroyLater(Node& node) { doomed.emplace_back(node); }
    void Bury(std::unique_ptr<Node> node) { buried.push_back(std::move(node)); }
    /// Also when a hook throws, which is thrown on once all are destroyed.
    void DestroyDoomed();
    void FreeBuried() { buried.clear(); }

private:
    static void Call(Component& component, Component::Hook hook);

    int buildDepth = 0;
    SmallVector<Ref<Component>> uncreated;
    std::array<std::vector<Ref<Component>>, Component::kPointer> lists;
    std::vector<Ref<Node>> doomed;
    std::vector<std::unique_ptr<Node>> buried;
};

}  // namespace engine
