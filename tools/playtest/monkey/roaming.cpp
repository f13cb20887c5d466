/*
 * Works out a direction afresh on each call from the live battle, keeping nothing between calls;
 * both kinds of target are points on the map.
 */
#include "monkey/roaming.h"

#include <algorithm>

#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_scene_manager.h"

using namespace engine;

Vec2 RoamingDirection() {
    const BattleManagerBase* battle = BattleManagerBase::Live();
    if (!battle || !battle->playerControl) return Vec2(0);
    const Vec2 leader = battle->playerControl->GetNode().Position();

    const BattleSceneManager* standard = BattleSceneManager::Instance;
    if (standard && standard->hasRecordPoint > 0 && !standard->emptyGirdV2List.empty()) {
        const auto distance = [&](Vec3i cell) { return glm::distance(Vec2(cell), leader); };
        return Normalized(Vec2(std::ranges::min(standard->emptyGirdV2List, {}, distance)) - leader);
    }
    // The map lies around the origin.
    const Vec2 outward = leader == Vec2(0) ? Vec2(1, 0) : Normalized(leader);
    const float radius = standard ? 1.0f : 2.5f;
    // The target lies 30 degrees further round the circle than the leader, so a leader inside or
    // outside the radius is also drawn back to it.
    return Normalized(Rotated(outward, 30) * radius - leader);
}
