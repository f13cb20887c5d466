/*
 * Carries what pickups have in common: a routine that runs while they are open, the effect when
 * they are taken, and the return to the pool. Open sets the row and starts AnimIE, which calls the
 * subclass's Step once a frame until `isOpen` drops. TriggerEvent runs OnTaken, then the effect
 * that the row's name selects, then UnInit; a pickup that expires or flies off goes straight to
 * UnInit.
 */
#include "battle/pickups/prop_pre.h"

#include "battle/layers.h"
#include "battle/managers/battle_manager_base.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "framework/dispatch/coroutine_tool.h"
#include "framework/dispatch/velk_frame_extension.h"

void PropPre::Open(engine::Vec3 pos, const PropConfigGZ& row) {
    GetNode().SetPosition(pos);
    // Only the address is kept, so the row must outlive the pickup. IsExpBook reads it right
    // after.
    thisGz = &row;
    if (IsExpBook()) SetExpBookAva();
    isOpen = true;
    StartRoutine(AnimIE());
}

bool PropPre::IsExpBook() const {
    return thisGz->thisName == GameData::ExpBook;
}

void PropPre::SetExpBookAva() {
    expBookKind = BattleManagerBase::Live()->GetRandomExpBookName();
    sp->sprite = RescouresManager::GetSpriteRes(GameData::IconName(expBookKind));
}

engine::Routine PropPre::AnimIE() {
    while (isOpen) {
        Step(engine::Time().delta);
        co_await VelkFrame::CoroutineTool::WaitForFrames(1);
    }
}

void PropPre::TriggerEvent() {
    if (!isOpen) return;
    BattleManagerBase& battle = *BattleManagerBase::Live();
    battle.ReplyPlayer();
    OnTaken(battle);
    if (IsExpBook() && expBookKind.empty()) return;
    // Must precede UnInit, which clears `expBookKind` and gives up the node whose position the
    // bomb and the chest use.
    TakeEffect(battle);
    UnInit();
}

void PropPre::TakeEffect(BattleManagerBase& battle) const {
    const std::string& name = thisGz->thisName;
    if (IsExpBook()) {
        battle.AddTeammateExp(expBookKind);
    } else if (name == GameData::Shield) {
        battle.AddShield();
    } else if (name == GameData::Freeze) {
        battle.FreezeEnemy();
    } else if (name == GameData::Magnet) {
        battle.AddMagnet();
    } else if (name == GameData::Bomb) {
        battle.Boom(GetNode().Position());
    } else if (name == GameData::Chest) {
        battle.ChestEvent(GetNode().Position());
    } else if (name == GameData::Reply) {
        battle.ReplyTeam();
    } else if (name == GameData::AddAtt) {
        battle.AddAtt();
    }
}

void PropPre::UnInit() {
    if (!GetNode().IsActive()) return;
    isOpen = false;
    expBookKind.clear();
    // Lets the subclass drop its records of the pickup before the pool can hand it out again.
    OnPooled();
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

engine::Node& BuildPropBody(engine::Node& root, std::string_view tag, int layer, engine::Vec2 centre, float radius) {
    root.Add<engine::SortingGroup>(layer);
    engine::Node& body = root.AddChild("Body");
    body.LocalPosition() = {centre, 0};
    AddTriggerNode(body, "Co", tag, physicsLayer::pickup).Add<engine::CircleCollider>(radius);
    return body;
}
