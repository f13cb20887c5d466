#pragma once

#include <vector>

#include "engine/core/node.h"

class TeammateControlPre;

/// Steers the leader by the joystick, and walks every other hero along the trail of the one in front.
class TeammateMove : public engine::Component {
public:
    void OnCreate() override;
    void Init(bool leads);
    void UnInit();
    /// Takes the hero in front of it in the band as the one to walk behind; its trail stays.
    void FollowTargetSet();

    void Update() override;
    void LateUpdate() override;

    engine::Ref<TeammateControlPre> thisControlPre;
    bool isLeader = false;
    bool isStart = false;
    /// The joystick's axes, as last read.
    float H = 0;
    float V = 0;
    float speed = 0;

    engine::Ref<engine::Node> targetTran;
    /// Where the hero in front has been, oldest first.
    std::vector<engine::Vec2> PosList;
    /// The trail's spacing, and how near a point has to be to count as reached.
    float recDis = 0.1f;
    /// A follower stands still unless its trail is longer than this.
    std::size_t teammateFollowStopCount = 3;

private:
    void Lead();
    void Move();
    void Faction();
    void WalkTrail();
    void Walk(engine::Vec2 direction);
    void Stagger();

    /// Seconds since it last took a step.
    float restTime = 0;
    /// Where it is in the band, the leader being 0.
    std::ptrdiff_t bandPlace = 0;
    /// Towards the hero in front, as last seen apart from it.
    engine::Vec2 heading{-1, 0};
    /// Where its figure is drawn, from where it is.
    engine::Vec2 drawnOffset{0};
};

/// Marks a node as a place in a line of heroes.
class TeammateFollow : public engine::Component {};
