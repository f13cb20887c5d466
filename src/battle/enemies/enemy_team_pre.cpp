/*
 * Spawns a line of enemies and marches it over the grid. Init picks the members and puts a warning
 * on the cell of each; a warning that runs out ends in Arrive, which adds a unit and its target
 * point, or in a lower nowCount if the cell is taken. MoveIE calls SetPos once per girdTime, which
 * passes the points down the line and hands each unit its own. Kills lower the same count, and at
 * zero the team leaves the battle and pools itself.
 */
#include "battle/enemies/enemy_team_pre.h"

#include <algorithm>

#include "battle/enemies/ins_enemy_tip_pre.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/map/map_pre.h"
#include "battle/spawn/instance_manager.h"
#include "data/gamedata/random_helpers.h"
#include "engine/time/clock.h"
#include "framework/dispatch/coroutine_tool.h"
#include "framework/dispatch/velk_frame_extension.h"

using namespace engine;

namespace {

BattleSceneManager& Battle() {
    return *BattleSceneManager::Instance;
}

bool IsAxis(Vec2 direction) {
    // The product rules out diagonals and the sum rules out standing still: (0, -1) passes, (1, 1)
    // and (0, 0) do not.
    return direction.x * direction.y == 0 && std::abs(direction.x + direction.y) == 1;
}

const EnemyGZ& ChooseMember(BattleSceneManager& battle) {
    if (!battle.DrawsMessenger()) return battle.RandomEnemyKind();
    ++battle.messengerAlreadyCount;
    return battle.willInsMessengerGz;
}

}  // namespace

void EnemyTeamPre::Init(int count) {
    BattleSceneManager& battle = Battle();
    GetNode().SetPosition(Vec3(0));
    mapSide = battle.mapPre->mapSize - Vec2(1);
    maxLength = nowCount = count;
    leaderFaction = GameData::GetRandomFaction();
    const Vec3 head = GetEnemyTeamMapRandomPos(leaderFaction, count);

    float speedSum = 0;
    for (int i = 0; i < count; ++i) {
        recruits.push_back({ChooseMember(battle), head - Vec3(leaderFaction * static_cast<float>(i), 0)});
        speedSum += recruits.back().gz.thisGz->speed;
    }
    // The mean speed, raised by the battle's bonus: speeds of 1 and 3 with a bonus of 0.5 give 3
    // cells a second, so a step takes a third of a second. `count` must be at least 1, since it
    // divides here.
    teamSpeed = speedSum / static_cast<float>(count) * (1 + battle.speedAdd);
    girdTime = 1 / teamSpeed;

    for (std::size_t slot = 0; slot < recruits.size(); ++slot) {
        InstanceManager::InsEnemyTipPre([this, slot] { Arrive(slot); }, recruits[slot].position, &GetNode(),
                                        [this] { DelTeammateAndCheckTeammateDead(); });
    }
    moveIE = StartRoutine(MoveIE());
}

Vec3 EnemyTeamPre::GetEnemyTeamMapRandomPos(Vec2 faction, int teamCount) const {
    if (!IsAxis(faction)) return Vec3(0);
    const Vec2 line = faction * static_cast<float>(teamCount);
    // With a side of 7 and a line of 4 heading right, the head falls between -3 and 7, which keeps
    // the tail at -6 or further in. Heading left, it falls between -7 and 3.
    const auto along = [](float side, float length) {
        // A line that is longer than the map is wide must not push its head into the wall.
        return std::clamp(Rng().Range(std::max(length, 0.f) - side, side + std::min(length, 0.f)), -side, side);
    };
    const float x = along(mapSide.x, line.x);
    return {x, along(mapSide.y, line.y), 0};
}

void EnemyTeamPre::Arrive(std::size_t slot) {
    // The id is the number of members listed so far, and it has to match the index of the point
    // that is appended along with the unit, since SetPos looks points up by id.
    InsEnemyControlPre(recruits[slot].gz, recruits[slot].position, leaderFaction,
                       static_cast<int>(enemyListDic.size()));
    isSpawned = true;
}

void EnemyTeamPre::InsEnemyControlPre(const EnemyGZ& gz, Vec3 insPos, Vec2 faction, int id) {
    EnemyControlPre* unit = InstanceManager::InsEnemyControl(gz, insPos, Vec3(faction, 0), *this, &GetNode(), id);
    enemyListDic.insert(id, unit);
    nextPointV2.emplace_back(unit->GetNode().Position());
}

Routine EnemyTeamPre::MoveIE() {
    // Starts full, so that the first step comes as soon as someone has arrived instead of one
    // girdTime later.
    float sinceStep = girdTime;
    while (!Battle().isOver && !isDead) {
        if (isSpawned && !isFreeze) {
            sinceStep += Time().delta;
            if (sinceStep >= girdTime) {
                sinceStep = 0;
                SetPos();
            }
        }
        co_await VelkFrame::CoroutineTool::WaitForFrames(1);
    }
}

void EnemyTeamPre::SetPos() {
    if (nextPointV2.empty()) return;
    // Each point takes over the one ahead of it, working from the tail so that none is overwritten
    // before it is copied: p0, p1, p2 becomes p0, p0, p1, and the head then moves on from p0.
    std::copy_backward(nextPointV2.begin(), nextPointV2.end() - 1, nextPointV2.end());
    // Turning comes before the move, or a head on the edge would step off the map.
    if (IsOnEdge(leaderFaction) || GameData::IsTrigger(turnCoe)) Turn();
    nextPointV2.front() += leaderFaction;
    for (const auto& [id, unit] : enemyListDic) {
        if (unit) unit->SetTargetPos(Vec3(nextPointV2[static_cast<std::size_t>(id)], 0));
    }
}

bool EnemyTeamPre::IsOnEdge(Vec2 direction) const {
    const Vec2 cell(RoundToInt(nextPointV2.front().x), RoundToInt(nextPointV2.front().y));
    return glm::dot(cell, direction) >= std::abs(glm::dot(mapSide, direction));
}

void EnemyTeamPre::Turn() {
    if (!IsAxis(leaderFaction)) return;
    const Vec2 across{leaderFaction.y, leaderFaction.x};
    const Vec2 barred = IsOnEdge(across) ? across : IsOnEdge(-across) ? -across : Vec2(0);
    leaderFaction = GameData::GetRandomFaction(leaderFaction, barred);
}

void EnemyTeamPre::Freeze() {
    if (isFreeze || !isSpawned) return;
    isFreeze = true;
    for (const auto& [id, unit] : enemyListDic) unit->Freeze();
}

void EnemyTeamPre::FreezeOver() {
    if (!isFreeze) return;
    isFreeze = false;
    for (const auto& [id, unit] : enemyListDic) unit->FreezeOver();
}

void EnemyTeamPre::DelTeammate(int cpID) {
    Battle().CountKill();
    // Erased before the count drops, so that the UnInit which follows a last member's death does
    // not reach that member again.
    enemyListDic.erase(cpID);
    DelTeammateAndCheckTeammateDead();
}

void EnemyTeamPre::DelTeammateAndCheckTeammateDead() {
    if (nowCount <= 0 || --nowCount > 0) return;
    Battle().DesEnemyTeam(*this);
    UnInit();
}

void EnemyTeamPre::UnInit() {
    if (!GetNode().IsActive()) return;
    isDead = true;
    // The actions of these warnings capture the team, so they must not run once it is pooled.
    InsEnemyTipPre::CancelAllUnder(GetNode());
    for (const auto& [id, unit] : enemyListDic) {
        if (unit) unit->UnInit();
    }
    enemyListDic.clear();
    nextPointV2.clear();
    recruits.clear();
    moveIE.Stop();
    teamSpeed = 0;
    leaderFaction = Vec2(0);
    maxLength = nowCount = 0;
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
    isDead = isSpawned = isFreeze = false;
}

void BuildEnemyTeam(Node& root) {
    root.Add<EnemyTeamPre>();
}
