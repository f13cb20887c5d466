#include "battle/pickups/pickup_templates.h"

#include <utility>

#include "battle/pickups/fall_prop_pre.h"
#include "battle/pickups/fly_prop_pre.h"
#include "battle/spawn/spawn_keys.h"

namespace {

using engine::Color;

constexpr std::pair<std::string_view, FallPropLook> kDropped[] = {
    {"FallCopperPre", {"items/copper", Color::Hex(0xffb27a), true}},
    {"FallSilverPre", {"items/silver", Color::Hex(0xe4eff8), true}},
    {"FallGoldPre", {"items/gold", Color::Hex(0xffe27a), true}},
    {"FallExpBookPre", {"items/book", Color::Hex(0x8fdcff)}},
    {"FallShieldPre", {"items/shield", Color::Hex(0x8ff0c8)}},
    {"FallFreezePre", {"items/freeze", Color::Hex(0xc8f0ff)}},
    {"FallMagnetismPre", {"items/magnet", Color::Hex(0xffb0b0)}},
    {"FallBombPre", {"items/bomb", Color::Hex(0xffb060)}},
    {"FallChestPre", {"items/chest", Color::Hex(0xffe27a)}},
    {"FallReplyPre", {"items/bun", Color::Hex(0xb8ffb0)}},
    {"FallAttUpPre", {"items/attack_up", Color::Hex(0xffb060)}},
    {"FallStealPre", {"items/steal", Color::Hex(0xd8b0ff)}},
};

}  // namespace

void RegisterPickupTemplates() {
    engine::Store().RegisterTemplate(spawnKey::flyProp, BuildFlyProp);
    for (const auto& kind : kDropped) {
        engine::Store().RegisterTemplate(kind.first, [&kind](engine::Node& root) { BuildFallProp(root, kind.second); });
    }
}
