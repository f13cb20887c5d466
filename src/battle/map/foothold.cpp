#include "battle/map/foothold.h"

#include "battle/heroes/teammate_control_pre.h"
#include "battle/layers.h"
#include "battle/managers/battle_scene_manager.h"
#include "data/gamedata/tunables.h"
#include "engine/graphics/sprite_renderer.h"

using engine::Vec3;

namespace {

/// From the cell's centre to the badge's, in cells: inside a bottom corner.
constexpr float kBadgeInset = 0.34f;

}  // namespace

void Foothold::OnCreate() {
    canAttFrame = engine::LoadSprite("marks/foothold_open");
    notAttFrame = engine::LoadSprite("marks/foothold_shut");
    canAttBadge = engine::LoadSprite("marks/may_attack");
    notAttBadge = engine::LoadSprite("marks/no_attack");
}

void Foothold::LateUpdate() {
    const BattleSceneManager* battle = BattleSceneManager::Instance;
    const TeammateControlPre* leader = battle ? battle->playerControl.Get() : nullptr;
    // Once the grid is walked or the battle is over, no cell counts any more.
    look->SetActive(leader && !battle->isWin && !battle->isOver);
    if (!look->IsActive()) return;

    const Vec3 centre = Vec3(battle->recordV3) + GameData::V3_Zero0_5;
    GetNode().SetPosition(centre);
    frame->sprite = battle->isCanAttack ? canAttFrame : notAttFrame;
    badge->sprite = battle->isCanAttack ? canAttBadge : notAttBadge;
    // The figure rises above its feet, so the corner on the far side of them stays in view.
    const float side = leader->GetNode().Position().x < centre.x ? 1.f : -1.f;
    badge->GetNode().LocalPosition() = {side * kBadgeInset, -kBadgeInset, 0};
}

Foothold& BuildFoothold(engine::Node& node) {
    auto& foothold = node.Add<Foothold>();
    foothold.look = node.AddChild("Look");
    foothold.frame = foothold.look->Add<engine::SpriteRenderer>(nullptr, sortingLayer::foothold);
    foothold.badge = foothold.look->AddChild("Badge").Add<engine::SpriteRenderer>(nullptr, sortingLayer::foothold);
    return foothold;
}
