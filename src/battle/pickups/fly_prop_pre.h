#pragma once

#include "battle/pickups/prop_pre.h"

/// A winged pickup that drifts straight across the map.
class FlyPropPre : public PropPre {
public:
    void Init(engine::Vec3 pos, engine::Vec2 velocity, const PropConfigGZ& row);

    /// In cells a second.
    engine::Vec2 moveFaction{0};

private:
    void Step(float seconds) override;
    void OnTaken(BattleManagerBase& battle) override;
    void OnPooled() override;

    void SetAva();
};

void BuildFlyProp(engine::Node& root);
