/*
 * Carries a hero from arrival to release: it sets up data, model, signs and movement, runs a
 * routine once per frame for protection, hell and attacks, and handles levels and death. A change
 * of level is not applied in place; the hero is pooled and the battle is asked for a new one. Each
 * way out ends in UnInit, which undoes what Init attached.
 */
#include "battle/heroes/teammate_control_pre.h"

#include "battle/effects/partical_effpre.h"
#include "battle/heroes/teammate_model_pre.h"
#include "battle/heroes/teammate_move.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/spawn/instance_manager.h"
#include "battle/spawn/pooled_children.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "engine/ui/label.h"
#include "flow/sound/audio_manager.h"
#include "framework/dispatch/coroutine_tool.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "framework/listener/velk_event_listener_extend.h"

using VelkFrame::Bind;
using Hooks = VelkFrame::VelkEventListenerExtend;

void TeammateControlPre::OnCreate() {
    tm = GetNode().Get<TeammateMove>();
    nameTextLo = nameText->GetNode().Get<engine::LocalisedLabel>();
}

void TeammateControlPre::Init(const TeammateGZ& gz, bool leads, engine::Vec3 insPos) {
    thisGz = gz;
    isLeader = leads;
    thisTeammateConfigGz = gz.thisGZ;
    // Without a BattleSceneManager, the battle counts as the vampire kind.
    isVampireScene = !BattleSceneManager::Instance;
    isInHell = false;
    isAttCdReady = false;
    animName.clear();
    GetNode().SetPosition(insPos);

    DataInit();
    InitModelPre();
    SignsInit();
    co = StartRoutine(AllTimeDO());
    // A follower looks itself up in the battle's `teammateList` here, and gets nobody to walk
    // behind if it is not in that list.
    tm->Init(isLeader);
}

void TeammateControlPre::InitModelPre() {
    modelPre = InstanceManager::InsTeammateModelPre(thisTeammateConfigGz->prefabName, &GetNode());
    factionTran = modelPre->faction;
    isLeader ? modelPre->MarkAsLeader() : modelPre->MarkAsFollower();
    modelPre->Shimmer();
    Hooks::OnTriggerEnter2D(modelPre->footCol, Bind<&TeammateControlPre::FootTriEnter>(this));
    Hooks::OnTriggerExit2D(modelPre->footCol, Bind<&TeammateControlPre::FootTriExit>(this));
    Hooks::OnTriggerEnter2D(modelPre->bodyCol, Bind<&TeammateControlPre::BodyTriEnter>(this));
}

void TeammateControlPre::UnInit() {
    // An inactive node counts as already released, so a second call does nothing.
    if (!GetNode().IsActive()) return;
    attValue = 0;
    shieldHp = 0;
    DelShield();
    GetNode().SetPosition(engine::Vec3(0));
    // The routine itself can lead here, when a burn in AdvanceHell costs the hero a level. It then
    // leaves through its check of `self`.
    co.Stop();
    CancelCalls();
    tm->UnInit();
    // The listeners have to go while the model is still this hero's; once pooled, it may serve
    // another, and its contacts would still be reported here.
    Hooks::RemoveOnTriggerEnter2D(modelPre->footCol, Bind<&TeammateControlPre::FootTriEnter>(this));
    Hooks::RemoveOnTriggerExit2D(modelPre->footCol, Bind<&TeammateControlPre::FootTriExit>(this));
    Hooks::RemoveOnTriggerEnter2D(modelPre->bodyCol, Bind<&TeammateControlPre::BodyTriEnter>(this));
    modelPre->UnInit();
    // Healing sparkles would otherwise be parked with it, and be lost to their pool.
    UnInitChildren<ParticalEffpre>(GetNode());
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

engine::Routine TeammateControlPre::AllTimeDO() {
    const BattleManagerBase& battle = *BattleManagerBase::Live();
    const BattleSceneManager* standard = BattleSceneManager::Instance;
    const engine::LifeRef<TeammateControlPre> self(*this);
    float attackTimer = 0;
    float hellTimer = 0;
    float protectTimer = 0;
    isHurtProtect = true;
    while (!battle.isOver) {
        // Once false, the flag stays false for the rest of the routine. The test sees the time
        // gathered before this frame: with frames of 0.5 s, the seventh pass reads 3.0 and ends
        // the protection.
        isHurtProtect = isHurtProtect && protectTimer < kProtectSeconds;
        protectTimer += engine::Time().delta;

        if (!battle.isWin) AdvanceHell(hellTimer);
        // Hell may have pooled it, and its successor may be this very object.
        if (!self) co_return;

        if (standard) {
            notCanAtt->SetActive(!standard->isCanAttack);
            hasRecordTips->SetActive(standard->hasRecordPoint > 0);
        }
        // With no BattleSceneManager nothing forbids firing. The cooldown fills even while firing
        // is forbidden.
        AdvanceAttack(attackTimer, !standard || standard->isCanAttack);
        co_await VelkFrame::CoroutineTool::WaitForFrames(1);
    }
}

void TeammateControlPre::GetExp() {
    ++exp;
    ExpBarSet();
    // With `lvUpNeedExp` at 3, two calls only fill the bar, and the third raises the level and
    // replaces the hero.
    if (exp < lvUpNeedExp) return;
    ++lv;
    SetNew();
}

void TeammateControlPre::DownLv() {
    // A hero at level 3 comes back at level 2; one at level 1 reaches 0 and dies.
    if (--lv <= 0) {
        Dead();
    } else {
        SetNew();
    }
}

void TeammateControlPre::SetNew() {
    BattleManagerBase& battle = *BattleManagerBase::Live();
    // Saved first, because UnInit moves the node to the origin. The kind, level and leadership are
    // not reset there, so they can be read afterwards.
    const engine::Vec3 pos = GetNode().Position();
    battle.DelTeammate(*this);
    UnInit();
    battle.RefreshNewTeammate(Kind(), lv, pos, isLeader);
}

void TeammateControlPre::Dead() {
    BattleManagerBase& battle = *BattleManagerBase::Live();
    AudioManager::Instance->TeammateDeadSoundOnShot();
    InstanceManager::InsDisEffPre(GetNode().Position(), battle.effectTran);
    battle.DelTeammate(*this);
    battle.TeammatePosSet();
    if (isLeader) battle.LoseEvent();
    // This comes last, since the effect above needs the position that it resets.
    UnInit();
}
