#pragma once

#include "engine/core/node.h"

namespace VelkFrame {

/// A parameter that takes a node or any component on it, by reference, pointer or `Ref`.
class NodeOf {
public:
    NodeOf(std::nullptr_t) {}
    NodeOf(engine::Node& target) : node(target) {}
    NodeOf(engine::Node* target) : node(target) {}
    NodeOf(const engine::Component& component) : node(component.GetNode()) {}
    NodeOf(const engine::Component* component) : node(component ? &component->GetNode() : nullptr) {}
    template <class T>
    NodeOf(const engine::Ref<T>& target) : NodeOf(target.Get()) {}

    /// Null when it is missing or destroyed.
    engine::Node* Get() const { return node; }
    /// Throws when it is missing or destroyed.
    engine::Node* operator->() const { return &*node; }

private:
    engine::Ref<engine::Node> node;
};

}  // namespace VelkFrame
