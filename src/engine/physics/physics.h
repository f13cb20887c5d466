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

    Physics() { meets.fill(kAllLayers); }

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

    /// One spell of a collider's being switched on.
    struct Entry {
        Ref<Collider> collider;
        std::uint64_t serial;
        /// Of the collider's node, so that its place is found without a walk through the nodes.
        std::uint32_t core;

        bool IsCurrent() const { return collider && collider->serial == serial; }
    };
    struct Contact {
        Entry older;
        Entry younger;
        /// Unlike the entries' handles, these still lead to a collider that was destroyed in this frame.
        std::array<Collider*, 2> sides{older.collider, younger.collider};

        bool operator<(const Contact& other) const {
            return std::pair(older.serial, younger.serial) < std::pair(other.older.serial, other.younger.serial);
        }
    };
    struct Layer {
        std::vector<Entry> entries;
        LayerGrid grid;
    };

    void Enlist(Collider& collider);
    void SortIntoLayers();
    void FindContacts(const Layer& few, const Layer& many);
    void Deliver();
    static void TellTouch(const Contact& contact, void (Component::*hook)(Collider&));
    static void TellExit(const Contact& contact);

    std::array<std::uint32_t, kLayerCount> meets{};
    std::array<Layer, kLayerCount> layers;
    /// Switched on since the last fixed step, and in no layer yet.
    std::vector<Entry> newcomers;
    std::uint64_t lastSerial = 0;
    std::vector<Contact> contacts;
    std::vector<Contact> previous;
};

inline Physics& Triggers() {
    return WorldState<Physics>();
}

}  // namespace engine
