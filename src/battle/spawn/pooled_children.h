#pragma once

#include "engine/core/node.h"

/// Sends every child of `parent` that is a `T` back to its pool, and passes over the others.
template <class T>
void UnInitChildren(engine::Node& parent) {
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        if (T* child = parent.Child(i).Get<T>()) child->UnInit();
    }
}

/// Empties the list from the back, returning each actor to its pool.
template <class T>
void UnInitAll(std::vector<engine::Ref<T>>& actors) {
    while (!actors.empty()) {
        T* actor = actors.back();
        actors.pop_back();
        if (actor) actor->UnInit();
    }
}
