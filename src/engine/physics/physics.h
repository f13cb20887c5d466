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
        Collider* collider;
        std::uint64_t serial;

        bool IsCurrent() const { return collider->serial == serial; }
    };
    struct Contact {
        Entry older;
        Entry younger;

        bool operator<(const Contact& other) const {
            return std::pair(older.serial, younger.serial) < std::pair(other.older.serial, other.younger.serial);
        }
    };
    struct Layer {
        std::vector<Entry> entries;
        std::vector<Ref<Collider>> handles;
        LayerGrid grid;
    };

    void Enlist(Collider& collider);
    void SortIntoLayers();
    void FindContacts(Layer& few, Layer& many);
    void Deliver();
    static void Tell(const Contact& contact, void (Component::*hook)(Collider&), bool needsBoth);

    std::array<std::uint32_t, kLayerCount> meets{};
    std::array<Layer, kLayerCount> layers;
    std::vector<std::pair<Ref<Collider>, std::uint64_t>> enlisted;
    std::uint64_t lastSerial = 0;
    /// Colliders up to this serial stand in `layers`.
    std::uint64_t sortedSerial = 0;
    std::vector<Contact> contacts;
    std::vector<Contact> previous;
};

inline Physics& Triggers() {
    return WorldState<Physics>();
}

}  // namespace engine
