#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// A `HandleTable` whose slots hold a record each, at an address that never changes. A record is made anew when its
/// slot is given back, so that it lets go of what it held then, and is found again only by a live handle.
template <class Row>
class RowTable {
public:
    /// A slot, whose record is as made.
    Handle Take() {
        const Handle taken = lives.Take();
        if (taken.index == rows.size()) rows.push_back(std::make_unique<Row>());
        return taken;
    }
    /// Throws as `HandleTable::Give` does, before it touches the record.
    void Give(Handle taken) {
        lives.Give(taken);
        *rows[taken.index] = Row();
    }
    /// The record of a live handle, or null.
    Row* Get(Handle life) const { return lives.IsAlive(life) ? rows[life.index].get() : nullptr; }
    /// The record of a slot that the caller holds.
    Row& At(Handle taken) const { return *rows[taken.index]; }

private:
    HandleTable lives;
    std::vector<std::unique_ptr<Row>> rows;
};

}  // namespace engine
