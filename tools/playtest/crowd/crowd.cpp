/*
 * Measures how long the survival battle takes per frame with a steady number of enemies. TimeCrowd
 * sets up an arena from an altered level table, has the thumb lead the band round a circle, and
 * times each game step after a warm-up. Reinforcements runs as a component of the scene and so
 * refills the crowd within the timed step.
 */
#include "crowd/crowd.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include <fmt/core.h>

#include "battle/enemies/enemy_control_pre_vampire.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/vampire_battle_manager.h"
#include "battle/spawn/instance_manager.h"
#include "battle/spawn/record_factories.h"
#include "crowd/allocation_count.h"
#include "data/gamedata/game_data.h"
#include "driver/game_driver.h"
#include "flow/game/game_manager.h"
#include "player/thumb.h"

using namespace engine;

namespace {

constexpr Vec2i kMapHalfSize{20, 14};
constexpr float kCircleRadius = 8;
constexpr int kHeroRank = 3;
// At sixty frames a second this is 5 seconds of warm-up, followed by 30 seconds of measuring.
constexpr int kWarmUpFrames = 300;
constexpr int kTimedFrames = 1800;

/// Replaces the fallen from inside the frame, so that spawning is timed too.
struct Reinforcements : Component {
    explicit Reinforcements(int crowdSize) : size(crowdSize) {}

    void Update() override {
        VampireBattleManager& battle = *VampireBattleManager::Instance;
        // Several enemies can fall in one frame, so it fills up to the full size at once. On its
        // first update it brings in the whole crowd, which falls into the warm-up.
        while (std::ssize(battle.inMapEnemyPreList) < size) {
            const EnemyGZ& kind = GameData::GetRandomList(battle.willInsEnemyGZThisLvDic).second;
            battle.inMapEnemyPreList.emplace_back(
                InstanceManager::InsEnemyControlVampire(kind, battle.GetRandomPos(), battle.enemyArea));
        }
    }

    int size;
};

/// Turns the first survival level into a large arena without waves or an end, and gives its number.
int PrepareArena() {
    // The table is put into the store before it is altered, so the game reads the changed level
    // from there. It must contain a survival level, since the search result is used unchecked.
    auto& levels = Store().Add(LvConfig::assetName, std::move(*LvConfig::Load(Store(), LvConfig::assetName)));
    LvConfigGZ& level =
        std::ranges::find_if(levels.dic, [](const auto& row) { return row.second.isVampireLv; })->second;
    level.mapGirdSizeX = {kMapHalfSize.x, kMapHalfSize.x};
    level.mapGirdSizeY = {kMapHalfSize.y, kMapHalfSize.y};
    level.lvTime = 1000;
    level.enemyCountOri = 0;
    level.enemyCountEveryWave = 0;
    return level.lv;
}

void EnterArena(GameDriver& game, int enemies) {
    int level = 0;
    // The tables belong to the world that Start creates, so they can only be prepared from inside
    // it. The level number comes back through the captured variable.
    game.Start([&level] { level = PrepareArena(); });
    GameManager& manager = *GameManager::Instance;
    manager.isInvincible = true;
    manager.allGameGz.isTeachOver2 = true;
    manager.thisGameGZ.isNew = false;
    manager.thisGameGZ.lv = level;
    for (const std::string_view kind : GameData::weaponKinds) {
        manager.thisGameGZ.AddHero(InstanceManager::InsTeammateGz(kind, kHeroRank));
    }
    GameManager::EnterNewScene(GameData::sceneName_BattleVampire);
    game.FinishLoading();
    // Waits for the loading to end, because its update needs the battle manager's instance.
    Node::Create("Reinforcements").Add<Reinforcements>(enemies);
}

/// Towards a point of the circle a little ahead of the leader.
Vec2 AlongTheCircle() {
    constexpr float leadDegrees = 10;
    const Vec2 leader(VampireBattleManager::Instance->playerControl->GetNode().Position());
    return Normalized(Rotated(Normalized(leader), leadDegrees) * kCircleRadius - leader);
}

}  // namespace

void TimeCrowd(GameDriver& game, int enemies) {
    using Stopwatch = std::chrono::steady_clock;
    EnterArena(game, enemies);
    Thumb thumb;
    std::vector<double> milliseconds;
    std::int64_t allocations = 0;
    // Frames -300 to -1 run like the others but are not recorded.
    for (int frame = -kWarmUpFrames; frame < kTimedFrames; ++frame) {
        thumb.Push(AlongTheCircle());
        const std::int64_t allocatedBefore = AllocationCount();
        const auto start = Stopwatch::now();
        game.Step();
        const std::chrono::duration<double, std::milli> taken = Stopwatch::now() - start;
        if (frame < 0) continue;
        // The allocations are read before `milliseconds` grows, and the next reading starts after
        // it, so the benchmark's own vector is not counted.
        allocations += AllocationCount() - allocatedBefore;
        milliseconds.push_back(taken.count());
    }

    std::ranges::sort(milliseconds);
    fmt::print("enemies={} killed_by_damage={}\n", enemies, VampireBattleManager::Instance->killCountThisLv);
    // Of 1800 sorted times, index 1782 is the 99th percentile, with 17 at or above it still to
    // follow. The single draw comes after the timing and adds nothing to it.
    fmt::print("mean_ms={:.4f} p99_ms={:.4f} allocations_per_frame={:.3f} draw_calls={}\n",
               std::reduce(milliseconds.begin(), milliseconds.end()) / kTimedFrames,
               milliseconds[kTimedFrames * 99 / 100], static_cast<double>(allocations) / kTimedFrames,
               game.Draw().drawCalls);
}
