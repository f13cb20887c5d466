#include <algorithm>

#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/map/map_pre.h"
#include "battle/spawn/canva_manager.h"
#include "engine/core/scenes.h"
#include "engine/graphics/camera.h"

namespace {

constexpr auto kNight = engine::Color::Hex(0x29213f);
/// Half the view's height. Any wider, and the display would cover more than the room above the ground.
constexpr float kClosestView = 4.5f;
constexpr float kWidestView = 5.6f;
/// How far the camera may see past the ground: far enough above it for the leader to stand clear of the display, and
/// just a strip of the wall below. A map that fits is then seen whole, wherever the leader is.
constexpr float kRoomAbove = 2.8f;
constexpr float kRoomBelow = 0.8f;
/// The camera looks at the leader's chest.
constexpr engine::Vec2 kCameraOffset{0, 0.5f};

}  // namespace

void BattleManagerBase::BuildBattlefield(engine::Scene& scene) {
    physicsLayer::SetPairs();
    GetNode().Add<CanvaManager>();
    mapPre = BuildMap(scene.AddRoot("Map"));
    propArea = scene.AddRoot("Pickups");
    trapArea = scene.AddRoot("Traps");
    enemyArea = scene.AddRoot("Enemies");
    teammateArea = scene.AddRoot("Heroes");
    bulletArea = scene.AddRoot("Projectiles");
    effectTran = scene.AddRoot("Effects");
    ui_battleValueTran = scene.AddRoot("DamageNumbers");

    cm = AddMainCamera(scene, kNight).GetNode().Add<engine::FollowCamera>();
    cm->confiner = mapPre->cameraSizeCol->AddChild("Shape");
    cm->offset = kCameraOffset;
}

void BattleManagerBase::FrameMap() {
    const float height = mapPre->mapSize.y * 2 + kRoomAbove + kRoomBelow;
    cm->GetNode().Get<engine::Camera>()->orthographicSize = std::clamp(height / 2, kClosestView, kWidestView);

    const float stretch = mapPre->cameraSizeCol->LocalScale().y;
    cm->confiner->LocalScale().y = height / stretch;
    cm->confiner->LocalPosition().y = (kRoomAbove - kRoomBelow) / 2 / stretch;
}
