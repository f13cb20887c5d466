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
/// A close line would hide its heroes behind one another, so followers are drawn a little further back than they
/// walk, and to alternate sides of the line. In world units.
constexpr float kStaggerBack = 0.15f;
constexpr float kStaggerAside = 0.25f;
/// The leader is drawn larger and in front, so the first follower stands out further.
constexpr float kFirstStaggerAside = 0.42f;
/// How quickly a drawn figure swings over when the line turns, in shares per second.
constexpr float kStaggerEase = 6;
/// Nearer than this, the hero in front gives no direction.
constexpr float kSameSpot = 0.01f;

}  // namespace

void TeammateMove::OnCreate() {
    thisControlPre = GetNode().Get<TeammateControlPre>();
    PosList.reserve(kTrailCapacity);
}

void TeammateMove::Init(bool leads) {
    isLeader = leads;
    restTime = kSecondsUntilStanding;
    heading = {-1, 0};
    drawnOffset = Vec2(0);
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
    if (place == band.begin() || place == band.end()) return;
    targetTran = (*std::prev(place))->GetNode();
    bandPlace = std::distance(band.begin(), place);
}

void TeammateMove::Update() {
    if (!isStart) return;
    if (isLeader) {
        Lead();
    } else if (const TeammateControlPre* leader = BattleManagerBase::Live()->playerControl) {
        thisControlPre->factionTran->LocalScale() = leader->factionTran->LocalScale();
    }
}

void TeammateMove::LateUpdate() {
    if (!isStart) return;
    restTime += engine::Time().delta;
    if (!isLeader) {
        WalkTrail();
        Stagger();
    }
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
    thisControlPre->factionTran->LocalScale() = H >= 0 ? GameData::V3_FuOne : Vec3(1);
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

void TeammateMove::Stagger() {
    if (!targetTran) return;
    const Vec2 ahead = Vec2(targetTran->Position()) - Vec2(GetNode().Position());
    if (glm::length(ahead) > kSameSpot) heading = ahead / glm::length(ahead);
    const float side = bandPlace % 2 == 1 ? 1.f : -1.f;
    const float aside = bandPlace == 1 ? kFirstStaggerAside : kStaggerAside;
    const Vec2 goal = -heading * kStaggerBack + Vec2(-heading.y, heading.x) * (side * aside);
    drawnOffset += (goal - drawnOffset) * std::min(1.f, engine::Time().delta * kStaggerEase);
    thisControlPre->DrawAside(drawnOffset);
}

void TeammateMove::Walk(Vec2 direction) {
    const Vec2 step = engine::Normalized(direction) * (speed * engine::Time().delta);
    if (step == Vec2(0)) return;
    GetNode().Translate({step, 0});
    restTime = 0;
}
