/*
 * Boils the running battle down to one Glimpse: figures from the battle manager, the things inside
 * the camera's view, and the ground seen so far. TakeGlimpse fills the figures, lets Notice gather
 * sightings from the active scene, and then has JudgeVelocities compare them with the sightings of
 * the glimpse before. Survey updates the map, which passes from glimpse to glimpse, so cells out
 * of view keep what was last seen there.
 */
#include "campaign/glimpse.h"

#include <algorithm>
#include <optional>

#include "battle/enemies/enemy_control_pre.h"
#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/enemies/ins_enemy_tip_pre.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/map/map_pre.h"
#include "battle/pickups/fall_prop_pre.h"
#include "battle/projectiles/boom_pre.h"
#include "battle/projectiles/enemy_bullet_pre.h"
#include "battle/projectiles/enemy_trap_pre.h"
#include "engine/core/scenes.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/tile_layer.h"

using namespace engine;
using Kind = Sighting::Kind;

namespace {

/// Shots and traps meet the middle of a hero's body, which is this far above its feet.
constexpr Vec2 kChest{0, 0.36f};
/// Nothing that matters lies deeper in the scene than the members of a team.
constexpr int kDeepest = 2;

// The first match wins. A pickup with a book kind is a book whatever else it carries, and one
// without a FallPropPre counts as a gift.
std::optional<Kind> KindOf(const Node& node) {
    if (node.Get<EnemyUnit>()) return Kind::Enemy;
    if (node.Get<EnemyDummyPre>()) return Kind::Dummy;
    if (node.Get<InsEnemyTipPre>()) return Kind::SpawnWarning;
    if (node.Get<EnemyBulletPre>() || node.Get<EnemyBoomPre>()) return Kind::Shot;
    if (node.Get<EnemyTrapPre>()) return Kind::Trap;
    const auto* pickup = node.Get<PropPre>();
    if (!pickup) return std::nullopt;
    if (!pickup->expBookKind.empty()) return Kind::Book;
    const auto* dropped = node.Get<FallPropPre>();
    return dropped && dropped->isCoin ? Kind::Coin : Kind::Gift;
}

void Notice(Node& node, int depth, const Rect& view, std::vector<Sighting>& things) {
    // An inactive node hides its whole subtree, so parked objects are never sighted.
    if (!node.IsActive()) return;
    if (const auto kind = KindOf(node)) {
        const Vec2 position = node.Position();
        if (!view.Contains(position)) return;
        const auto* marcher = node.Get<EnemyControlPre>();
        // The view is tested with the true position, but shots and traps are stored lowered by the
        // chest height: a shot at y = 1.36 is noted at y = 1, where a hero's feet would be when it
        // hits.
        things.push_back({.kind = *kind,
                          .position = kind == Kind::Shot || kind == Kind::Trap ? position - kChest : position,
                          .isWindingUp = marcher && marcher->attTipsGo->IsActive(),
                          .node = node});
    } else if (depth < kDeepest) {
        // Roots have depth 0, so grandchildren are still examined but their children are not. The
        // parts of a recognised thing are not searched either.
        for (const auto& child : node.Children()) Notice(*child, depth + 1, view, things);
    }
}

// A thing that moved from x = 1 to x = 1.5 in 0.1 seconds gets a speed of 5. `seconds` must be
// above zero.
void JudgeVelocities(std::vector<Sighting>& things, const std::vector<Sighting>& before, float seconds) {
    for (Sighting& thing : things) {
        const auto same = std::ranges::find_if(before, [&](const Sighting& old) { return old.node == thing.node; });
        if (same != before.end()) thing.velocity = (thing.position - same->position) / seconds;
    }
}

void Survey(const MapPre& field, const Rect& view, bool hasBlight, FieldMap& map) {
    // The size is taken once, while the map is empty, so a new battle must begin from a glimpse
    // with an empty map.
    if (map.Cells().empty()) map = FieldMap(Vec2i(field.mapSize));
    for (const Vec2i cell : map.Cells()) {
        if (!view.Contains(FieldMap::CentreOf(cell))) continue;
        if (field.tilemapHell->TileAt(cell)) {
            map.Set(cell, Ground::Lava);
        } else {
            // `hasBlight` is tested first, so a survival battle never touches `tilemapRecord`.
            map.Set(cell, hasBlight && !field.tilemapRecord->TileAt(cell) ? Ground::Blighted : Ground::Clear);
        }
    }
}

float MiddleReach(const BattleManagerBase& battle) {
    std::vector<float> reaches;
    for (const auto& hero : battle.teammateList) reaches.push_back(hero->attDis);
    std::ranges::sort(reaches);
    // The lower of two middles: reaches of 1, 2, 5 and 9 give index 1, which is 2. The list must
    // hold at least one hero, or the unsigned size would wrap below zero.
    return reaches[(reaches.size() - 1) / 2];
}

}  // namespace

Glimpse TakeGlimpse(const Glimpse& before, float seconds) {
    const BattleManagerBase& battle = *BattleManagerBase::Live();
    const BattleSceneManager* standard = BattleSceneManager::Instance;
    Glimpse now{.leader = battle.playerControl->GetNode().Position(),
                .pace = battle.playerControl->speed,
                .reach = MiddleReach(battle),
                .map = before.map,
                .isSurvival = !standard,
                .isWon = battle.isWin,
                .points = standard ? standard->hasRecordPoint : 0,
                .mostPoints = standard ? standard->hasRecordPointMax : 0,
                .secondsLeft = battle.lvTimePro};

    const Rect view = Camera::Main()->View();
    for (const auto& root : SceneList().Active().Roots()) {
        if (root.get() != &battle.mapPre->GetNode()) Notice(*root, 0, view, now.things);
    }
    JudgeVelocities(now.things, before.things, seconds);
    Survey(*battle.mapPre, view, !now.isSurvival, now.map);
    return now;
}
