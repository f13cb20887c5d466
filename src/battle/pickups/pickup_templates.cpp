/*
 * Registers one builder for the flying pickup and one for each row of a table of dropped kinds,
 * which share BuildFallProp and differ only in key, sprite, glow and coin flag.
 */
#include "battle/pickups/pickup_templates.h"

#include <utility>

#include "battle/pickups/fall_prop_pre.h"
#include "battle/pickups/fly_prop_pre.h"
#include "battle/spawn/spawn_keys.h"

namespace {

using engine::Color;

// The flag shapes the look alone; FallPropPre::Init works out from the row's name whether a pickup
// behaves as a coin.
constexpr std::pair<std::string_view, FallPropLook> kDropped[] = {
    {spawnKey::fallCopper, {"items/copper", Color::Hex(0xffb27a), true}},
    {spawnKey::fallSilver, {"items/silver", Color::Hex(0xe4eff8), true}},
    {spawnKey::fallGold, {"items/gold", Color::Hex(0xffe27a), true}},
    {spawnKey::fallExpBook, {"items/book", Color::Hex(0x8fdcff)}},
    {spawnKey::fallShield, {"items/shield", Color::Hex(0x8ff0c8)}},
    {spawnKey::fallFreeze, {"items/freeze", Color::Hex(0xc8f0ff)}},
    {spawnKey::fallMagnet, {"items/magnet", Color::Hex(0xffb0b0)}},
    {spawnKey::fallBomb, {"items/bomb", Color::Hex(0xffb060)}},
    {spawnKey::fallChest, {"items/chest", Color::Hex(0xffe27a)}},
    {spawnKey::fallReply, {"items/bun", Color::Hex(0xb8ffb0)}},
    {spawnKey::fallAttUp, {"items/attack_up", Color::Hex(0xffb060)}},
    {spawnKey::fallSteal, {"items/steal", Color::Hex(0xd8b0ff)}},
};

}  // namespace

void RegisterPickupTemplates() {
    engine::Store().RegisterTemplate(spawnKey::flyProp, BuildFlyProp);
    for (const auto& kind : kDropped) {
        // Captures the row by reference, which stays valid because the table has static storage.
        engine::Store().RegisterTemplate(kind.first, [&kind](engine::Node& root) { BuildFallProp(root, kind.second); });
    }
}
