/*
 * Decides what drops, and where. A weighted draw yields a row of PropConfig, or null when nothing
 * was drawn, and the spawning methods here skip a null. InstanceManager makes the pickup; flying
 * ones are also kept in flyPropList, through which DelAllFlyProp reaches them at the end.
 */
#include "battle/managers/battle_manager_base.h"
#include "battle/pickups/fly_prop_pre.h"
#include "battle/spawn/instance_manager.h"
#include "battle/spawn/pooled_children.h"
#include "data/config/prop_config.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"

using engine::Vec2;
using engine::Vec3;

namespace {

const PropConfigGZ& PickupRow(std::string_view name) {
    return RescouresManager::GetConfig<PropConfig>()->dic.at(name);
}

// The two lists run in parallel: an index of 2 drawn from the weights means the third name, so
// both must be kept in the same order and length. A negative index means that no entry was drawn.
const PropConfigGZ* PickByWeight(const std::vector<int>& weights, const std::vector<std::string>& names) {
    const int index = GameData::CircleTableAlgorithm(weights);
    return index < 0 ? nullptr : &PickupRow(names.at(static_cast<std::size_t>(index)));
}

}  // namespace

bool BattleManagerBase::FallEmptyCoe() const {
    return GameData::IsTrigger(thisLvGz->fallPropEmptyCoe);
}

const PropConfigGZ& BattleManagerBase::FallHero() const {
    return PickupRow(GameData::ExpBook);
}

const PropConfigGZ* BattleManagerBase::FallRandomProp() const {
    return PickByWeight(fallPropArray, fallPropNameArray);
}

const PropConfigGZ* BattleManagerBase::FallRandomCoin() const {
    return PickByWeight(chestFallCoinCoe, chestFallCoinNameCoe);
}

const PropConfigGZ* BattleManagerBase::FlyRandomProp() const {
    return PickByWeight(flyPropArray, flyPropNameArray);
}

void BattleManagerBase::DropRandomProp(Vec3 pos) const {
    if (const PropConfigGZ* row = FallRandomProp()) InstanceManager::InsFallProp(pos, *row);
}

const std::string& BattleManagerBase::GetRandomExpBookName() const {
    return GameData::GetRandomArray(fallExpBookArray);
}

Vec3 BattleManagerBase::GetRandomPos() const {
    return {GameData::GetRandomMapPos(mapSideReally), 0};
}

void BattleManagerBase::ScatterCoins(int count) {
    // Counts tries, not coins: each draws its own coin and its own point, and a draw without a
    // result is not repeated.
    for (int i = 0; i < count; ++i) {
        if (const PropConfigGZ* coin = FallRandomCoin()) InstanceManager::InsFallProp(GetRandomPos(), *coin);
    }
}

void BattleManagerBase::ChestFallCoin() {
    ScatterCoins(chestFallCount);
}

void BattleManagerBase::WinFallCoin() {
    ScatterCoins(GameData::battleWinFallCoinCount);
}

Vec2 BattleManagerBase::GetRandomFlyPropInsPos(Vec2& faction) const {
    faction = GameData::GetRandomFaction();
    // Starts on the side opposite to the heading, then replaces the other axis with a random point
    // along that edge. With faction (1, 0), flyPropInsV2 (12, 8) and mapSideReally (10, 6), x is
    // -12 and y lies between -6 and 6. This expects a heading along one axis.
    Vec2 start = -faction * flyPropInsV2;
    const int across = faction.x == 0 ? 0 : 1;
    start[across] = engine::Rng().Range(-mapSideReally[across], mapSideReally[across]);
    return start;
}

void BattleManagerBase::InsFlyProp() {
    Vec2 faction{0};
    // Also fills in faction, so it has to come before the spawn that uses it.
    const Vec3 start(GetRandomFlyPropInsPos(faction), 0);
    if (const PropConfigGZ* row = FlyRandomProp()) {
        flyPropList.emplace_back(InstanceManager::InsFlyProp(start, faction, *row));
    }
}

void BattleManagerBase::DelAllFlyProp() {
    UnInitAll(flyPropList);
}
