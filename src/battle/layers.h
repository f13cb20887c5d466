#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class Node;
}

/// What a collider is, as the hooks that it touches see it.
namespace tags {
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view playerBullet = "PlayerBullet";
inline constexpr std::string_view playerBoom = "PlayerBoom";
inline constexpr std::string_view propBoom = "PropBoom";
inline constexpr std::string_view enemy = "Enemy";
inline constexpr std::string_view enemyDummy = "EnemyDummy";
inline constexpr std::string_view enemyBullet = "EnemyBullet";
inline constexpr std::string_view enemyBoom = "EnemyBoom";
inline constexpr std::string_view enemyTrap = "EnemyTrap";
inline constexpr std::string_view fallProp = "FallProp";
inline constexpr std::string_view flyProp = "FlyProp";
inline constexpr std::string_view hellGround = "HellGround";
inline constexpr std::string_view desArea = "DesArea";
}  // namespace tags

/// The layers of colliders. Only the pairs that can affect each other are ever tested.
namespace physicsLayer {
inline constexpr int heroBody = 8;
inline constexpr int heroFoot = 9;
inline constexpr int enemy = 11;
/// The heroes' projectiles and blasts, and the bomb.
inline constexpr int heroShot = 12;
/// The enemies' projectiles, blasts and traps.
inline constexpr int enemyShot = 13;
inline constexpr int pickup = 14;
inline constexpr int dummy = 15;
inline constexpr int hell = 16;
inline constexpr int border = 17;

constexpr std::uint32_t Mask(int layer) {
    return 1u << layer;
}
/// What heroes aim at.
inline constexpr std::uint32_t targets = Mask(enemy) | Mask(dummy);

/// Tells the current world which layers meet.
void SetPairs();
}  // namespace physicsLayer

/// The order of drawing on the battlefield, back to front.
namespace sortingLayer {
enum : int {
    outside = -11,
    ground,
    reclaimed,
    decor,
    /// The cell that the leader is counted on: beneath lava, warnings and traps, which it must never hide.
    foothold,
    hell,
    rim,
    wallBase,
    wall,
    /// Spawn warnings and traps.
    groundMarks,
    pickups,
    figures,
    /// Of wounded followers.
    bars,
    /// Never hidden in a crowd.
    leader,
    shots,
    effects,
    leaderBars,
    numbers,
};
static_assert(figures == 0, "figures are drawn on the default layer");
}  // namespace sortingLayer

/// A new child with a tag and a physics layer, ready for its collider.
engine::Node& AddTriggerNode(engine::Node& parent, std::string_view name, std::string_view tag, int layer);
