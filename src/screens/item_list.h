#pragma once

#include <vector>

#include "framework/res/res_system.h"
#include "framework/root/type_name.h"

/// Takes a screen's item from the pool named after its class, and appends it to `items` and to `parent`.
template <class Item>
Item& TakeItem(std::vector<engine::Ref<Item>>& items, engine::Node& parent) {
    return *items.emplace_back(VelkFrame::ResSystem::InstantiateGameObject<Item>(VelkFrame::FullName<Item>(), &parent));
}
