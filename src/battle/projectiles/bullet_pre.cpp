/*
 * Aims a projectile, sends it off and ends it. Aim must come before Launch, because it stores the
 * row and the direction that Launch reads. A long bullet is moved by a tween until it reaches its
 * target, meets the border or is spent by a hit; a short one only plays its clip. Whichever way it
 * ends, UnInit calls Release, which clears the flight.
 */
#include "battle/projectiles/bullet_pre.h"

#include "battle/layers.h"
#include "data/gamedata/keys.h"
#include "data/gamedata/tunables.h"
#include "framework/listener/velk_event_listener_extend.h"

using namespace engine;

std::span<const float> BulletPre::VolleyAngles(const BulletConfigGZ& row) {
    static constexpr float kFan[] = {0, -GameData::BlotShootAngle, GameData::BlotShootAngle};
    return {kFan, row.thisKindName == GameData::weapon_Blot ? std::size(kFan) : 1};
}

void BulletPre::OnCreate() {
    // The base finds co, which the hook below needs.
    StrikePre::OnCreate();
    VelkFrame::VelkEventListenerExtend::OnTriggerEnter2D(co, VelkFrame::Bind<&BulletPre::TriggerEnter>(this));
}

void BulletPre::Aim(const BulletConfigGZ* bulletGZ, Vec3 target, Vec3 insPos, int att, float shootAngle) {
    thisGz = bulletGZ;
    attValue = att;
    GetNode().SetPosition(insPos);
    targetPos = target;
    GetNewTarget(shootAngle);
    Faction();
}

void BulletPre::Faction() {
    faction = targetPos - GetNode().Position();
    // The picture points up at rotation 0: a target straight above gives 90 - 90 = 0, and one to
    // the right gives 0 - 90 = -90.
    GetNode().SetLocalRotation(std::atan2(faction.y, faction.x) / kRadiansPerDegree - 90);
}

// The shifted point also lies almost twice as far off: 5 away and an angle of 20 degrees give
// about 9.8. DoMove takes its time from the new length, so the speed stays the same.
void BulletPre::GetNewTarget(float shootAngle) {
    // Moved on from the aimed point rather than turned about the shooter, so the heading changes by half the angle.
    if (shootAngle != 0) targetPos += Vec3(Rotated(targetPos - GetNode().Position(), shootAngle), 0);
}

void BulletPre::Launch(bool explodesAtTarget) {
    if (thisGz->isLongBullet) {
        DoMove(explodesAtTarget);
    } else {
        Play();
    }
}

void BulletPre::DoMove(bool explodesAtTarget) {
    if (Normalized(Vec2(faction)) == Vec2(0)) {
        // With no direction to fly in, it would never reach the border.
        Spend(explodesAtTarget || thisGz->isBoomTouch);
        // Spend has pooled the bullet and cleared thisGz, which the lines below read.
        return;
    }
    const float flyTime = glm::length(Vec2(faction)) / thisGz->bulletSpeed;
    moveDo = TweenMove(GetNode(), targetPos, flyTime).SetEase(Ease::Linear);
    if (explodesAtTarget) {
        moveDo.OnComplete([this] { InsBoom(); });
    } else {
        moveDo.SetLoop(Loop::Incremental);
    }
}

void BulletPre::TriggerEnter(Collider& other) {
    if (thisGz && thisGz->isLongBullet && other.HasTag(tags::desArea)) Spend(thisGz->isBoomTouch);
}

void BulletPre::Spend(bool explodes) {
    if (explodes) {
        InsBoom();
    } else {
        UnInit();
    }
}

void BulletPre::InsBoom() {
    // The blast comes first: it takes its position, damage and template from fields that UnInit
    // clears.
    SpawnBoom();
    UnInit();
}

void BulletPre::Release() {
    moveDo.Kill();
    thisGz = nullptr;
    targetPos = Vec3(0);
    GetNode().SetLocalRotation(0);
}
