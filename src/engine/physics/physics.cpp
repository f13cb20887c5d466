/*
 * Tracks trigger colliders by the lives they have while switched on, and reports enters, stays and
 * exits. Each step files newcomers into their layers, rebuilds the layer grids, collects the
 * touching pairs and compares them with those of the step before. Switching a collider off only
 * ends its life; its entries linger until a later sweep, so an entry's life is checked before its
 * collider is followed.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <utility>

#include "engine/core/prefetch.h"

namespace engine {

namespace {

std::size_t LayerOf(const Collider& collider) {
    return static_cast<std::size_t>(collider.GetNode().layer);
}

bool Holds(std::uint32_t mask, std::size_t layer) {
    return (mask >> layer & 1) != 0;
}

}  // namespace

void Physics::SetLayerPairs(std::initializer_list<std::pair<int, int>> pairs) {
    meets.fill(0);
    // `Step` looks a pair up under its lower layer only, so each is entered both ways and may be
    // given in either order.
    for (const auto& [a, b] : pairs) {
        meets.at(static_cast<std::size_t>(a)) |= 1u << b;
        meets.at(static_cast<std::size_t>(b)) |= 1u << a;
    }
}

void Physics::Enlist(Collider& collider) {
    collider.life = lives.Take();
    collider.order = ++lastOrder;
    newcomers.push_back({&collider, collider.life, collider.order, collider.GetNode().CoreIndex()});
}

// A second call does nothing, as the life has already been given up.
void Physics::Dismiss(Collider& collider) {
    if (collider.life) lives.Give(std::exchange(collider.life, Handle<Collider>::kNone));
}

void Physics::OverlapCircle(Vec2 centre, float radius, std::uint32_t layerMask, std::vector<Collider*>& found) {
    const Shape circle = Shape::Circle(centre, radius);
    found.clear();
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (!Holds(layerMask, index)) continue;
        const Layer& layer = layers[index];
        layer.grid.ForEachOverlap(circle, [&](std::size_t i) {
            if (IsAlive(layer.entries[i])) found.push_back(layer.entries[i].collider);
        });
    }
    for (const Entry& entry : newcomers) {
        // The life is tested first, because the collider of a dead entry may be gone.
        if (IsAlive(entry) && Holds(layerMask, LayerOf(*entry.collider)) &&
            entry.collider->WorldShape().Overlaps(circle)) {
            found.push_back(entry.collider);
        }
    }
    // Layers were visited by number, so the order of age has to be restored.
    std::ranges::sort(found, {}, &Collider::order);
}

void Physics::Step() {
    SortIntoLayers();
    std::swap(contacts, previous);
    contacts.clear();
    for (std::size_t a = 0; a < layers.size(); ++a) {
        // Starting at `a` tries each pair of layers once, a layer with itself included.
        for (std::size_t b = a; b < layers.size() && !layers[a].entries.empty(); ++b) {
            if (!Holds(meets[a], b)) continue;
            // The smaller layer is walked and the larger one searched through its grid, which
            // keeps the number of queries low.
            const bool fewer = layers[a].entries.size() < layers[b].entries.size();
            FindContacts(layers[fewer ? a : b], layers[fewer ? b : a]);
        }
    }
    // `Deliver` relies on this order for its binary searches as well as for the order of the
    // calls.
    std::sort(contacts.begin(), contacts.end());
    Deliver();
}

void Physics::SortIntoLayers() {
    for (const Entry& entry : newcomers) {
        // The layer is read here once for the whole life: a node that changes its layer later
        // stays filed under the old one until its collider is switched on again.
        if (IsAlive(entry)) layers.at(LayerOf(*entry.collider)).entries.push_back(entry);
    }
    newcomers.clear();
    for (Layer& layer : layers) {
        layer.grid.Clear();
        // A crowd's colliders and cores lie all over memory, so each is fetched some entries before it is read.
        constexpr std::size_t ahead = 8;
        const NodeCores& cores = World::Current().Cores();
        const auto fetchAhead = [this, &cores, &entries = layer.entries](std::size_t index) {
            if (index + ahead >= entries.size()) return;
            const Entry& next = entries[index + ahead];
            Prefetch(next.collider);
            Prefetch(lives.At(next.life.index));
            cores.Prefetch(next.core);
        };
        // Shapes are added in the order of the entries that stay, so index i in the grid and index
        // i in `entries` mean the same collider.
        EraseIfFetchingAhead(layer.entries, fetchAhead, [this, &layer, &cores](const Entry& entry) {
            if (!IsAlive(entry)) return true;
            layer.grid.Add(entry.collider->ShapeIn(cores.WorldMatrix(entry.core)));
            return false;
        });
        layer.grid.Build();
    }
}

void Physics::FindContacts(const Layer& few, const Layer& many) {
    for (std::size_t i = 0; i < few.entries.size(); ++i) {
        const Entry& mine = few.entries[i];
        many.grid.ForEachOverlap(few.grid.At(i), [&](std::size_t j) {
            const Entry& other = many.entries[j];
            // Within one layer a pair is found from both sides, and each collider finds itself;
            // only the finding made from the older side is kept. Between two layers a pair is
            // found once, so it is turned round if need be.
            if (mine.order < other.order) {
                contacts.push_back({mine, other});
            } else if (&few != &many) {
                contacts.push_back({other, mine});
            }
        });
    }
}

void Physics::Deliver() {
    // Exits go out before any enter or stay of this step.
    for (const Contact& contact : previous) {
        if (!std::binary_search(contacts.begin(), contacts.end(), contact)) TellExit(contact);
    }
    std::erase_if(contacts, [this](const Contact& contact) {
        const bool known = std::binary_search(previous.begin(), previous.end(), contact);
        // Nobody has heard of this one, so nobody is owed its exit.
        if (!known && !IsAlive(contact)) return true;
        // A known contact that a hook has just broken is kept, though `TellTouch` stays silent
        // about it, so that `EndFrame` can still give its exit.
        TellTouch(contact, known ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
        return false;
    });
}

void Physics::TellTouch(const Contact& contact, void (Component::*hook)(Collider&)) const {
    for (std::size_t side = 0; side < 2; ++side) {
        contact.Side(side).GetNode().Notify([&](Component& component) {
            // Asked again for each component, since the one before may have switched either
            // collider off.
            if (IsAlive(contact)) (component.*hook)(contact.Side(1 - side));
        });
    }
}

void Physics::TellExit(const Contact& contact) const {
    for (std::size_t side = 0; side < 2; ++side) {
        const Entry& hearer = side == 0 ? contact.older : contact.younger;
        contact.Side(side).GetNode().Notify([&](Component& component) {
            // Only the hearer has to be alive; its partner is usually the one that was switched
            // off.
            if (IsAlive(hearer)) component.OnTriggerExit(contact.Side(1 - side));
        });
    }
}

void Physics::EndFrame() {
    // An exit may switch off further colliders, so go round until nothing changes.
    const auto endIfBroken = [this](const Contact& contact) {
        if (IsAlive(contact)) return false;
        TellExit(contact);
        return true;
    };
    // Say B touches A and C. If A goes off and B answers its exit by switching itself off, C is
    // owed an exit too, perhaps for a contact this round has already passed. Every further round
    // follows a removal, so the loop ends.
    while (std::erase_if(contacts, endIfBroken) > 0) {
    }
}

}  // namespace engine
