#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// A `HandleTable` whose slots hold an `Item` each, at an address that never changes. An item is made anew when its
/// slot is given back, so that it lets go of what it held then, and is found again only by a live handle. Its handles
/// are `Handle<Names>`: of what the items stand for, which may be declared before the item is.
template <class Item, class Names = Item>
class SlotTable {
public:
    using Id = Handle<Names>;

    /// A slot, whose item is as made.
    Id Take() {
        const Id taken = lives.Take();
        if (taken.index == items.size()) items.push_back(std::make_unique<Item>());
        return taken;
    }
    /// Throws as `HandleTable::Give` does, before it touches the item.
    void Give(Id taken) {
        lives.Give(taken);
        *items[taken.index] = Item();
    }
    /// The item of a live handle, or null.
    Item* Get(Id life) const { return lives.IsAlive(life) ? items[life.index].get() : nullptr; }
    /// The item of a slot that the caller holds.
    Item& At(Id taken) const { return *items[taken.index]; }

private:
    HandleTable<Names> lives;
    std::vector<std::unique_ptr<Item>> items;
};

}  // namespace engine
