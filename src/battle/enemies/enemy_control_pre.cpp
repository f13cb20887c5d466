/*
 * Runs one member of an enemy team from spawning to death. The team sends it from point to point
 * through SetTargetPos, and Step moves it along and counts down to its next action, which is
 * announced for a while before it happens. Actions reach the rest of the battle through
 * InstanceManager and the battle's shared lists. Either way of dying reports to the team and adds
 * a record point, but only a regular kill can drop something.
 */
#include "battle/enemies/enemy_control_pre.h"

#include <algorithm>

#include "battle/effects/effect_states.h"
#include "battle/effects/partical_effpre.h"
#include "battle/enemies/enemy_team_pre.h"
#include "battle/layers.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/projectiles/bullet_pre.h"
#include "battle/projectiles/enemy_trap_pre.h"
#include "battle/spawn/instance_manager.h"
#include "battle/spawn/pooled_children.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"
#include "engine/physics/physics.h"
#include "flow/sound/audio_manager.h"

using namespace engine;

namespace {

/// How long an action is announced, and so the least time between two.
constexpr float kWarningSeconds = 1;
// For a model of stature 1; Init scales it, so the mark of a unit of stature 2 hangs at 2.6.
constexpr float kWarningHeight = 1.3f;
// Needs a living BattleSceneManager, since the instance is not checked.
BattleSceneManager& Battle() {
    return *BattleSceneManager::Instance;
}

}  // namespace

// The order matters. ActionCdSet reads the data that DataSet takes in, and the height of the
// warning, SetTargetPos and ActionTipsSet all need the model from InsModel. A unit may come from a
// pool, so the countdown and the flags are set afresh.
void EnemyControlPre::Init(const EnemyGZ& gz, Vec3 insPos, Vec3 faction, EnemyTeamPre* team, int teamID) {
    teamPre = team;
    teamId = teamID;
    moveSpeed = team->teamSpeed;
    DataSet(gz, insPos);
    ActionCdSet();
    InsModel();
    attTipsGo->LocalPosition().y = kWarningHeight * model->stature;
    // Gives the first SetTargetPos a point to compare with, so that the unit faces its first
    // target from where it spawned.
    lastPoint = Vec2(insPos);
    SetTargetPos(insPos + faction);
    HpBarSet();
    actionCountdown = actionCd;
    isActionCdReady = false;
    ActionTipsSet(false);
    Begin();
}

void EnemyControlPre::ActionCdSet() {
    const EnemyConfigGZ& row = *thisGz.thisGz;
    isNoAction = row.actionKind == GameData::EnemyAction_Nothing;
    // With a cooldown of 4 and a reduction of 0.25 this gives 3 seconds. For a shooter at lv 20
    // the factor 1.2 below makes it 3.6.
    actionCd = thisGz.actionCd * (1 - Battle().enemyAttIntervalSub);
    if (row.actionKind == GameData::EnemyAction_Shoot) {
        // Throws if the table has no such bullet. The pointer leads into the table and is not
        // owned.
        bulletGz = &RescouresManager::GetConfig<EnemyBulletConfig>()->dic.at(row.bulletName);
        actionCd *= 1 + static_cast<float>(Battle().lv) / 100;
    }
    // A shorter cooldown would leave no room for the full warning, so 0.5 becomes 1.
    actionCd = std::max(actionCd, kWarningSeconds);
}

void EnemyControlPre::SetTargetPos(Vec3 targetPos) {
    const Vec3 position = GetNode().Position();
    // Measured from the real position and not from lastPoint, so an overshoot is made good on the
    // next leg. A unit at 5.1 that is sent to 6 gets a way of 0.9.
    moveFaction = targetPos - position;
    // A unit reaches each point at the end of a frame, and so overshoots it by up to its stride in one frame, which
    // at the fastest speeds and in the longest frames is more than a cell. Its own place then sways about the march, so
    // that a march up or down would face from side to side, and one to the right could face left. The point that it
    // was sent to before is where the march has it, as if it had arrived on the step, and decides which way it faces.
    FactionSet(lastPoint.x, targetPos.x);
    lastPoint = Vec2(targetPos);
    FactionSignSet(targetPos);
}

void EnemyControlPre::FactionSignSet(Vec3 targetPos) {
    model->factionSign->PointUp(Normalized(Vec2(targetPos - GetNode().Position())));
}

void EnemyControlPre::Step(float seconds) {
    // A frozen unit neither walks nor counts down, so its action is put off and not lost.
    if (isFreeze) return;
    // The way is not normalized, so the speed is in ways per second: at 2, a way of any length
    // takes half a second.
    GetNode().Translate(Vec3(moveFaction * moveSpeed * seconds, 0));
    if (isNoAction) return;
    if (isActionCdReady) {
        Action();
        isActionCdReady = false;
        ActionTipsSet(false);
    } else {
        CountDown(seconds);
    }
}

void EnemyControlPre::CountDown(float seconds) {
    // The step that finds the countdown used up refills it and marks the action as ready, and the
    // next step acts. With a cooldown of 3 the warning appears once 1 second or less is left.
    if (actionCountdown > 0) {
        actionCountdown -= seconds;
    } else {
        actionCountdown = actionCd;
        isActionCdReady = true;
    }
    // The flag keeps the warning from being set again in every step.
    if (actionCountdown <= kWarningSeconds && !isActionTipsSet) ActionTipsSet(true);
}

void EnemyControlPre::ActionTipsSet(bool isShown) {
    isActionTipsSet = isShown;
    model->factionSignSpr->color = isShown ? colors::red : colors::white;
    attTipsGo->SetActive(isShown);
}

void EnemyControlPre::Action() {
    const std::string& actionKind = thisGz.thisGz->actionKind;
    if (actionKind == GameData::EnemyAction_Shoot) {
        Shoot();
    } else if (actionKind == GameData::EnemyAction_Trap) {
        LayTrap();
    } else if (actionKind == GameData::EnemyAction_Reply) {
        // A share of 1 heals the unit completely, and then its neighbours.
        Reply(1);
        RayCheckHp();
    }
    GameData::AnimSet(anim, animName, GameData::Anim_Skill);
    CallLater(GameData::skillAnimBackMoveAnimTime, [this] { AnimBack(); });
}

void EnemyControlPre::AnimBack() {
    GameData::AnimSet(anim, animName, GameData::Anim_Move);
}

void EnemyControlPre::Shoot() {
    const Vec3 start = attPoint->Position();
    for (const float shootAngle : BulletPre::VolleyAngles(*bulletGz)) {
        // Aims along the current way, so the unit shoots where it is walking.
        InstanceManager::InsBulletPreEnemy(*bulletGz, Battle().bulletArea, start + Vec3(moveFaction, 0), start,
                                           thisGz.bulletAtt, shootAngle);
        // Only shots fan out.
        if (!bulletGz->isLongBullet) break;
    }
    AudioManager& sounds = *AudioManager::Instance;
    bulletGz->isLongBullet ? sounds.LongAttSoundArrayOnShot() : sounds.NearAttSoundArrayOnShot();
}

void EnemyControlPre::LayTrap() {
    BattleSceneManager& battle = Battle();
    // The limit counts the traps of the whole battle. At the limit no trap is laid, yet the skill
    // animation still plays and the cooldown starts over.
    if (std::ssize(battle.trapList) >= battle.maxTrapCount) return;
    battle.trapList.emplace_back(
        InstanceManager::InsTrapPreEnemy(thisGz.trapAtt, battle.trapArea, GetNode().Position()));
}

void EnemyControlPre::Reply(float replyHpCoe) {
    if (Battle().isOver) return;
    // The healed amount is cut to a whole number and the sum is capped. With hpMax 15 and a share
    // of 0.5 it adds 7, so 10 becomes 15 and not 17.
    hp = std::min(hpMax, hp + static_cast<int>(static_cast<float>(hpMax) * replyHpCoe));
    InsReplyEff();
    HpBarSet();
}

void EnemyControlPre::InsReplyEff() {
    InstanceManager::InsReplyParticle(&GetNode());
}

void EnemyControlPre::RayCheckHp() {
    Triggers().OverlapCircle(GetNode().Position(), thisGz.shootDis, physicsLayer::Mask(physicsLayer::enemy),
                             allNearEnemyCos);
    // Colliders without a unit of this class above them are skipped. The unit itself is not left
    // out, but the cap in Reply makes a second full heal harmless to its health.
    for (const Collider* collider : allNearEnemyCos) {
        if (auto* ally = collider->GetNode().GetAbove<EnemyControlPre>(kDepth)) ally->Reply(1);
    }
}

void EnemyControlPre::OnHurt() {
    AudioManager::Instance->BingoSoundArrayOnShot();
    HpBarSet();
}

void EnemyControlPre::HpBarSet() {
    hpBar->fillAmount = HpShare();
}

void EnemyControlPre::Dead() {
    AnnounceKill();
    Fall();
    AddRecordPoint();
    teamPre->DelTeammate(teamId);
}

void EnemyControlPre::PushDead() {
    // Keeps a unit that has already fallen from being counted and taken off its team a second
    // time.
    if (!IsStanding()) return;
    isDead = true;
    Vanish();
    AddRecordPoint();
    teamPre->DelTeammate(teamId);
    UnInit();
}

void EnemyControlPre::AddRecordPoint() {
    Battle().AddRecordPointCheck();
}

// A messenger always drops a hero and leaves the first kill flag alone, so the first ordinary kill
// still drops one too. After that FallEmptyCoe decides whether a kill leaves nothing.
void EnemyControlPre::Fall() {
    BattleSceneManager& battle = Battle();
    const Vec3 position = GetNode().Position();
    if (IsMessenger()) {
        InstanceManager::InsFallProp(position, battle.FallHero());
    } else if (!battle.isFirstKillSet) {
        battle.isFirstKillSet = true;
        InstanceManager::InsFallProp(position, battle.FallHero());
    } else if (!battle.FallEmptyCoe()) {
        battle.DropRandomProp(position);
    }
}

void EnemyControlPre::Release() {
    // A sparkle that is parked along with its unit would never finish.
    UnInitChildren<ParticalEffpre>(GetNode());
    // Only shooters set this again in ActionCdSet, so a unit reused for another kind would
    // otherwise keep the old bullet.
    bulletGz = nullptr;
    EnemyUnit::Release();
}

void BuildEnemyControl(Node& root) {
    static const AnimationSet throb{
        {EffectState::play, 0.33f, true, {{"", Channel::Scale, {{0, 0.7f}, {0.5f, 0.95f}, {1, 0.7f}}}}}};
    root.Add<SortingGroup>(sortingLayer::figures);
    auto& unit = root.Add<EnemyControlPre>();
    unit.hpBar = BuildHealthBar(root, {0.6f, 0.14f}, -0.17f);

    Node& tips = root.AddChild("AttTips");
    tips.Add<SpriteRenderer>("marks/action_warning");
    tips.Add<Animator>(throb, EffectState::play);
    // Hidden from the start, in line with isActionTipsSet being false.
    tips.SetActive(false);
    unit.attTipsGo = tips;
}
