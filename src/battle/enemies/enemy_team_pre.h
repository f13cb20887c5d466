#pragma once

#include <vector>

#include "battle/enemies/enemy_control_pre.h"
#include "engine/core/ordered_map.h"

/// A line of enemies that marches over the grid like a snake, until its last member is gone.
class EnemyTeamPre : public engine::Component {
public:
    /// Chooses `count` members and shows a spawn warning on the cell of each.
    void Init(int count);
    /// Members vanish without dying, and warnings are cancelled.
    void UnInit();
    /// Does nothing to a team whose members have not arrived yet.
    void Freeze();
    void FreezeOver();
    /// Counts the kill of the member `cpID`.
    void DelTeammate(int cpID);
    void DelTeammateAndCheckTeammateDead();
    /// A place for the head, with room behind it for the rest.
    engine::Vec3 GetEnemyTeamMapRandomPos(engine::Vec2 faction, int teamCount) const;
    void InsEnemyControlPre(const EnemyGZ& gz, engine::Vec3 insPos, engine::Vec2 faction, int id);
    /// One step of the march.
    void SetPos();

    /// The outermost cell that the head may stand on.
    engine::Vec2 mapSide{0};
    /// Cells in a second.
    float teamSpeed = 0;
    float girdTime = 0;
    int maxLength = 5;
    /// Members that are neither dead nor skipped.
    int nowCount = 0;
    engine::OrderedMap<int, engine::Ref<EnemyControlPre>> enemyListDic;
    engine::Vec2 leaderFaction{0};
    /// Where each member is walking to, by its id. A dead member's point stays, so the line keeps its gap.
    std::vector<engine::Vec2> nextPointV2;
    /// The chance of a free turn at each step.
    float turnCoe = 0.2f;
    bool isDead = false;
    bool isSpawned = false;
    bool isFreeze = false;

private:
    /// A member whose warning is showing.
    struct Recruit {
        EnemyGZ gz;
        engine::Vec3 position;
    };

    void Arrive(std::size_t slot);
    engine::Routine MoveIE();
    void Turn();
    /// Whether the head is on the edge that lies in `direction`, or beyond it.
    bool IsOnEdge(engine::Vec2 direction) const;

    std::vector<Recruit> recruits;
    engine::RoutineHandle moveIE;
};

void BuildEnemyTeam(engine::Node& root);
