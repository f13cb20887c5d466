#pragma once

#include <span>

#include "battle/projectiles/strike_pre.h"
#include "data/config/bullet_config.h"
#include "engine/time/tween.h"

/// A projectile of either side. A long one flies in a straight line; a short one is a swing, which plays where it is.
class BulletPre : public StrikePre {
public:
    /// The `shootAngle` of each projectile of one attack: a crossbow adds one to either side.
    static std::span<const float> VolleyAngles(const BulletConfigGZ& row);

    void OnCreate() override;

    const BulletConfigGZ* thisGz = nullptr;
    engine::Vec3 targetPos{0};
    /// From its start to `targetPos`.
    engine::Vec3 faction{0};
    engine::Tween moveDo;

protected:
    /// Places it and turns it towards `target`, moved aside by `shootAngle`.
    void Aim(const BulletConfigGZ* bulletGZ, engine::Vec3 target, engine::Vec3 insPos, int att, float shootAngle);
    /// Starts its flight or its swing. Unless it `explodesAtTarget`, it flies on to the map's border.
    void Launch(bool explodesAtTarget);
    /// Leaves a blast in its place.
    void InsBoom();

    virtual void SpawnBoom() = 0;

private:
    void GetNewTarget(float shootAngle);
    /// Turns its tip towards `targetPos`.
    void Faction();
    void DoMove(bool explodesAtTarget);
    /// Ends a flight that has found nothing to hit.
    void Spend(bool explodes);
    void TriggerEnter(engine::Collider& other);
    void Release() override;
};
