#include <algorithm>

#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/map/map_pre.h"
#include "battle/spawn/canva_manager.h"
#include "engine/core/scenes.h"
#include "engine/graphics/camera.h"

namespace {

constexpr auto kNight = engine::Color::Hex(0x29213f);
/// Half the view's height. Any wider, and the camera's confiner would let the leader slip under the display.
constexpr float kClosestView = 4.5f;
constexpr float kWidestView = 5.6f;
/// Room for the walls around the ground, on a screen of the usual shape.
constexpr float kWallMargin = 1.8f;
constexpr float kUsualAspect = 16.f / 9;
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
    cm->confiner = mapPre->cameraSizeCol;
    cm->offset = kCameraOffset;
}

void BattleManagerBase::FrameMap() {
    const engine::Vec2 half = mapPre->mapSize + kWallMargin;
    cm->GetNode().Get<engine::Camera>()->orthographicSize =
        std::clamp(std::max(half.y, half.x / kUsualAspect), kClosestView, kWidestView);
}
