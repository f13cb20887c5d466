/*
 * Registers the builders of what a battle spawns, so that a spawn key is enough to get a new node.
 * Heroes and pickups have their own registration, enemies and strikes get one template for each
 * look, and the rest come from a fixed table of keys and functions.
 */
#include "battle/battle_templates.h"

#include "battle/effects/dis_effect_pre.h"
#include "battle/effects/overlays.h"
#include "battle/effects/partical_effpre.h"
#include "battle/enemies/enemy_control_pre_vampire.h"
#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/enemies/enemy_team_pre.h"
#include "battle/enemies/ins_enemy_tip_pre.h"
#include "battle/heroes/hero_templates.h"
#include "battle/map/map_pre.h"
#include "battle/pickups/pickup_templates.h"
#include "battle/projectiles/enemy_trap_pre.h"
#include "battle/projectiles/strike_templates.h"
#include "battle/spawn/canva_manager.h"
#include "battle/spawn/spawn_keys.h"
#include "data/gamedata/names.h"
#include "engine/store/assets.h"

using namespace engine;

namespace {

// Holds a plain function pointer, which lets the table be constexpr. A builder that needs a look
// or other data cannot go in here and has to be registered with a lambda.
struct Single {
    std::string_view key;
    void (*build)(Node&);
};

/// The templates that come in one look only.
constexpr Single kSingles[] = {
    {spawnKey::mapDecoration, BuildMapDecoration},
    {spawnKey::enemyTeam, BuildEnemyTeam},
    {spawnKey::enemy, BuildEnemyControl},
    {spawnKey::enemyVampire, BuildEnemyControlVampire},
    {spawnKey::enemyTip, BuildInsEnemyTip},
    {spawnKey::dummy, BuildEnemyDummy},
    {spawnKey::trap, BuildEnemyTrap},
    {spawnKey::hitEffect, BuildHitEffect},
    {spawnKey::flashEffect, BuildFlashEffect},
    {spawnKey::replyEffect, BuildReplyEffect},
    {spawnKey::dustEffect, BuildDustEffect},
    {spawnKey::disEffect, BuildDisEffect},
    {spawnKey::freeze, BuildFreezeGo},
    {spawnKey::slow, BuildSlowGo},
    {spawnKey::shield, BuildShieldGo},
    {spawnKey::battleValue, BuildBattleValueText},
};

}  // namespace

void RegisterBattleTemplates() {
    RegisterHeroTemplates();
    RegisterPickupTemplates();
    // Each lambda keeps a reference to its look, not a copy, so the list has to live as long as
    // the templates do.
    for (const EnemyLook& look : EnemyLooks()) {
        Store().RegisterTemplate(GameData::PrefabName(look.enemyName),
                                 [&look](Node& root) { BuildEnemyModel(root, look); });
    }
    // The same lifetime rule holds here. Strikes bring their own key, while the key of an enemy is
    // made from its name by PrefabName.
    for (const StrikeLook& look : StrikeLooks()) {
        Store().RegisterTemplate(look.key, [&look](Node& root) { BuildStrike(root, look); });
    }
    for (const auto& [key, build] : kSingles) Store().RegisterTemplate(key, build);
}
