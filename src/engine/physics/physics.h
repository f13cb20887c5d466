#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_grid.h"

namespace engine {

/// Finds which colliders touch, and tells the components on both their nodes.
class Physics {
public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = ~0u;

    Physics() {
        meets.fill(kAllLayers);
        lives.Reserve(kCrowdColliders);
    }

    /// From now on only these pairs of layers are tested; until it is called, all are.
    void SetLayerPairs(std::initializer_list<std::pair<int, int>> pairs);

    /// Fills `found`, oldest collider first. It sees each collider where the last fixed step found it, or where it
    /// is now if it was switched on since.
    void OverlapCircle(Vec2 centre, float radius, std::uint32_t layerMask, std::vector<Collider*>& found);

    void Step();
    /// Gives their exits to the partners of colliders that were switched off, while those are still in memory.
    void EndFrame();

private:
    friend class Collider;
    /// So many colliders may be switched on before their table grows: a battle's largest crowds.
    static constexpr std::size_t kCrowdColliders = 4096;

    /// One life of a collider's being switched on.
    struct Entry {
        /// Followed only while the life goes on; a collider switched off since may be gone.
        Collider* collider;
        Handle<Collider> life;
        std::uint64_t order;
        /// Of the collider's node, so that its place is found without a walk through the nodes.
        std::uint32_t core;
    };
    struct Contact {
        Entry older;
        Entry younger;

        Collider& Side(std::size_t side) const { return side == 0 ? *older.collider : *younger.collider; }
        bool operator<(const Contact& other) const {
            return std::pair(older.order, younger.order) < std::pair(other.older.order, other.younger.order);
        }
    };
    struct Layer {
        std::vector<Entry> entries;
        LayerGrid grid;
    };

    void Enlist(Collider& collider);
    void Dismiss(Collider& collider);
    bool IsAlive(const Entry& entry) const { return lives.IsAlive(entry.life); }
    bool IsAlive(const Contact& contact) const { return IsAlive(contact.older) && IsAlive(contact.younger); }
    void SortIntoLayers();
    void FindContacts(const Layer& few, const Layer& many);
    void Deliver();
    void TellTouch(const Contact& contact, void (Component::*hook)(Collider&)) const;
    void TellExit(const Contact& contact) const;

    std::array<std::uint32_t, kLayerCount> meets{};
    std::array<Layer, kLayerCount> layers;
    /// Switched on since the last fixed step, and in no layer yet.
    std::vector<Entry> newcomers;
    /// The lives of the colliders' being switched on.
    HandleTable<Collider> lives;
    std::uint64_t lastOrder = 0;
    std::vector<Contact> contacts;
    std::vector<Contact> previous;
};

inline Physics& Triggers() {
    return WorldState<Physics>();
}

}  // namespace engine
