#pragma once

#include <vector>

#include "engine/core/node.h"

/// Empties the list from the back, returning each actor to its pool.
template <class T>
void UnInitAll(std::vector<engine::Ref<T>>& actors) {
    while (!actors.empty()) {
        T* actor = actors.back();
        actors.pop_back();
        if (actor) actor->UnInit();
    }
}

/// Returns every `T` among the children to its pool, from the last to the first. Other children stay.
template <class T>
void UnInitChildren(const engine::Node& area) {
    for (int i = area.ChildCount() - 1; i >= 0; --i) {
        if (T* actor = area.Child(i).Get<T>()) actor->UnInit();
    }
}
