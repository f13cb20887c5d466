#include "battle/heroes/teammate_move.h"

#include <algorithm>

#include <glm/common.hpp>

#include "battle/heroes/teammate_control_pre.h"
#include "battle/heroes/teammate_model_pre.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/map/map_pre.h"
#include "data/gamedata/tunables.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr std::size_t kTrailCapacity = 16;
/// A follower that waits a frame for its trail to grow keeps walking.
constexpr float kSecondsUntilStanding = 0.08f;

}  // namespace

void TeammateMove::OnCreate() {
    thisControlPre = GetNode().Get<TeammateControlPre>();
    PosList.reserve(kTrailCapacity);
}

void TeammateMove::Init(bool leads) {
    isLeader = leads;
    restTime = kSecondsUntilStanding;
    if (!isLeader) FollowTargetSet();
    isStart = true;
}

void TeammateMove::UnInit() {
    targetTran = nullptr;
    PosList.clear();
    isStart = false;
}

void TeammateMove::FollowTargetSet() {
    const auto& band = BattleManagerBase::Live()->teammateList;
    const auto place = std::find(band.begin(), band.end(), thisControlPre.Get());
    if (place != band.begin() && place != band.end()) targetTran = (*std::prev(place))->GetNode();
}

void TeammateMove::Update() {
    if (!isStart) return;
    if (isLeader) {
        Lead();
    } else if (const TeammateControlPre* leader = BattleManagerBase::Live()->playerControl) {
        thisControlPre->factionTran->localScale = leader->factionTran->localScale;
    }
}

void TeammateMove::LateUpdate() {
    if (!isStart) return;
    restTime += engine::Time().delta;
    if (!isLeader) WalkTrail();
    thisControlPre->modelPre->ShowWalking(restTime < kSecondsUntilStanding);
}

void TeammateMove::Lead() {
    if (BattleManagerBase::Live()->isStop) {
        H = V = 0;
        return;
    }
    H = engine::Controls().AxisRaw(engine::kHorizontalAxis);
    V = engine::Controls().AxisRaw(engine::kVerticalAxis);
    Move();
    if (BattleSceneManager* battle = BattleSceneManager::Instance) battle->RecordGird(GetNode().Position());
    // The keys are still read behind the pause window.
    if (H != 0 && engine::Time().delta > 0) Faction();
}

void TeammateMove::Move() {
    Walk({H, V});
    const Vec2 mapSize = BattleManagerBase::Live()->mapPre->mapSize;
    GetNode().SetPosition({glm::clamp(Vec2(GetNode().Position()), -mapSize, mapSize), 0});
}

void TeammateMove::Faction() {
    thisControlPre->factionTran->localScale = H >= 0 ? GameData::V3_FuOne : Vec3(1);
}

void TeammateMove::WalkTrail() {
    if (!targetTran) {
        PosList.clear();
        return;
    }
    const Vec2 ahead(targetTran->Position());
    if (PosList.empty() || glm::distance(ahead, PosList.back()) > recDis) PosList.push_back(ahead);

    const Vec2 here(GetNode().Position());
    const auto next = std::ranges::find_if(PosList, [&](Vec2 point) { return glm::distance(here, point) >= recDis; });
    PosList.erase(PosList.begin(), next);
    if (PosList.size() > teammateFollowStopCount) Walk(PosList.front() - here);
}

void TeammateMove::Walk(Vec2 direction) {
    const Vec2 step = engine::Normalized(direction) * (speed * engine::Time().delta);
    if (step == Vec2(0)) return;
    GetNode().Translate({step, 0});
    restTime = 0;
}
