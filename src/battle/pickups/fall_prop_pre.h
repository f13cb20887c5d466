#pragma once

#include "battle/pickups/prop_pre.h"

/// A pickup that lies where it was dropped and fades away. The magnet pulls the coins among them to the leader.
class FallPropPre : public PropPre {
public:
    void Init(engine::Vec3 pos, const PropConfigGZ& row);

    bool isCoin = false;
    /// Once pulled, it keeps coming after the magnet has ended.
    bool isAlreadyMove = false;
    /// Seconds since it was dropped.
    float timePro = 0;
    engine::Ref<engine::SpriteRenderer> glow;
    engine::Ref<engine::SpriteRenderer> shadow;

private:
    void Step(float seconds) override;
    void OnTaken(BattleManagerBase& battle) override;

    void Bob(float seconds);
    void Fade();
    void MoveToPlayer(engine::Vec3 leader, float seconds);

    bool isUping = false;
    /// Seconds into the bob.
    float movePro = 0;
};

/// How one kind of dropped pickup looks.
struct FallPropLook {
    std::string_view sprite;
    engine::Color glow;
    /// Small, and turns on its edge.
    bool isCoin = false;
};

void BuildFallProp(engine::Node& root, const FallPropLook& look);
