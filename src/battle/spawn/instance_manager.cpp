/*
 * Turns a template key or a table row into a live battle object. Most functions take the same
 * path: a `Take` helper asks `ResSystem` for a node under the given parent, `Ready` finds the
 * wanted component on it and runs its `Init`, and the caller receives that component. A null node
 * passes through as a null result, so callers have to check what they get. Some effects have no
 * `Init` step and come back as bare nodes. No state is kept here, but fielding a hero also writes
 * to the permanent record held by `GameManager`.
 */
#include "battle/spawn/instance_manager.h"

#include <algorithm>
#include <utility>

#include "battle/effects/dis_effect_pre.h"
#include "battle/effects/partical_effpre.h"
#include "battle/enemies/enemy_control_pre.h"
#include "battle/enemies/enemy_control_pre_vampire.h"
#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/enemies/enemy_team_pre.h"
#include "battle/enemies/ins_enemy_tip_pre.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/heroes/teammate_model_pre.h"
#include "battle/pickups/fall_prop_pre.h"
#include "battle/pickups/fly_prop_pre.h"
#include "battle/projectiles/boom_pre.h"
#include "battle/projectiles/enemy_bullet_pre.h"
#include "battle/projectiles/enemy_trap_pre.h"
#include "battle/projectiles/teammate_bullet_pre.h"
#include "battle/spawn/spawn_keys.h"
#include "data/config/bullet_config.h"
#include "data/config/prop_config.h"
#include "engine/core/random.h"
#include "flow/game/game_manager.h"
#include "framework/res/res_system.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;
using VelkFrame::ResSystem;

namespace {

// Kept above zero, because an animator at speed 0 would stand still.
constexpr float kSlowestSway = 0.1f;

/// Runs the `Init` of the `T` on a freshly taken node.
template <class T, class... Args>
T* Ready(const Node* node, Args&&... args) {
    // `T` is named by the caller and the rest is deduced. A null node gives a null actor, which
    // lets the calls below be nested without a check at each one.
    T* actor = node ? node->Get<T>() : nullptr;
    if (actor) actor->Init(std::forward<Args>(args)...);
    return actor;
}

// A null parent is passed on as it is; both pickup functions rely on that.
Node* Take(std::string_view key, Node* parent) {
    return ResSystem::InstantiateGameObject(key, parent);
}

// Places the node before it is returned, so an `Init` that `Ready` runs afterwards already finds
// it in position.
Node* TakeAt(std::string_view key, Node* parent, Vec3 position) {
    Node* node = Take(key, parent);
    if (node) node->SetPosition(position);
    return node;
}

Node* TakeOnOrigin(std::string_view key, Node* parent) {
    Node* node = Take(key, parent);
    // This writes the local position, not the one `SetPosition` sets. A pooled node may still
    // carry an offset from its last use, so it is cleared on every take.
    if (node) node->LocalPosition() = Vec3(0);
    return node;
}

}  // namespace

namespace InstanceManager {

TeammateControlPre* InsTeammateControlPre(const TeammateGZ& thisGz, bool isLeader, Node* par, Vec3 insPos) {
    auto* hero = Ready<TeammateControlPre>(Take(spawnKey::hero, par), thisGz, isLeader, insPos);
    // Held by reference so that the assignment below lands in the record itself. The weapon kind
    // is expected to have an entry there already.
    int& highest = GameManager::Instance->allGameGz.weaponOpenMaxDic.at(thisGz.thisGZ->bulletKindName);
    // The record only ever rises here: with 3 noted, fielding level 2 leaves 3 and fielding level
    // 4 makes it 4.
    highest = std::max(highest, thisGz.thisGZ->lv);
    return hero;
}

TeammateModelPre* InsTeammateModelPre(std::string_view modelName, Node* modelTran) {
    return Ready<TeammateModelPre>(TakeOnOrigin(modelName, modelTran));
}

EnemyTeamPre* InsEnemyTeamPre(int count, Node* par) {
    return Ready<EnemyTeamPre>(Take(spawnKey::enemyTeam, par), count);
}

::InsEnemyTipPre* InsEnemyTipPre(std::function<void()> overAction, Vec3 insPos, Node* par,
                                 std::function<void()> desAction) {
    // The leading `::` is needed because this function hides the class of the same name inside the
    // namespace. Both callbacks are moved on to `Init`. `desAction` is empty by default, and
    // calling an empty `std::function` throws, so it has to be tested before use.
    return Ready<::InsEnemyTipPre>(Take(spawnKey::enemyTip, par), std::move(overAction), insPos, std::move(desAction));
}

// The team is a reference because it must exist before its members; `Init` receives its address.
EnemyControlPre* InsEnemyControl(const EnemyGZ& eGZ, Vec3 insPos, Vec3 faction, EnemyTeamPre& teamPre, Node* par,
                                 int teamID) {
    return Ready<EnemyControlPre>(Take(spawnKey::enemy, par), eGZ, insPos, faction, &teamPre, teamID);
}

// Uses the plain `Take`, so the local position is not reset here as it is for a hero's model.
EnemyModelPre* InsEnemyModel(std::string_view modelName, Node* modelTran) {
    return Ready<EnemyModelPre>(Take(modelName, modelTran));
}

EnemyDummyPre* InsEnemyDummyPre(const EnemyGZ& eGZ, Vec3 insPos, Node* par) {
    return Ready<EnemyDummyPre>(Take(spawnKey::dummy, par), eGZ, insPos);
}

// Takes neither a team nor a `faction`, unlike `InsEnemyControl`, so it can be spawned on its own.
EnemyControlPreVampire* InsEnemyControlVampire(const EnemyGZ& eGZ, Vec3 insPos, Node* par) {
    return Ready<EnemyControlPreVampire>(Take(spawnKey::enemyVampire, par), eGZ, insPos);
}

// The template key comes from the row, so different pickups can have different templates.
// `InsFlyProp` takes one shared template instead and leaves it to `Init` to tell pickups apart by
// the row.
void InsFallProp(Vec3 pos, const PropConfigGZ& fallGZ) {
    Ready<FallPropPre>(Take(fallGZ.fallProPre, nullptr), pos, fallGZ);
}

FlyPropPre* InsFlyProp(Vec3 pos, Vec2 faction, const PropConfigGZ& fallGZ) {
    return Ready<FlyPropPre>(Take(spawnKey::flyProp, nullptr), pos, faction, fallGZ);
}

TeammateBulletPre* InsBulletPreTeammate(const BulletConfigGZ& bGZ, Node* area, bool isVampire, Vec3 target, Vec3 insPos,
                                        int lv, int att, float shootAngle) {
    // `Init` gets the row's address, so never pass a temporary row. `isVampire` moves to the end
    // of the argument list here.
    return Ready<TeammateBulletPre>(Take(bGZ.prefabName, area), &bGZ, target, insPos, lv, att, shootAngle, isVampire);
}

// Takes the burst's key directly instead of a bullet row. `lv` and `att` are both `int`, so
// swapping them would still compile.
TeammateBoomPre* InsBoomPreTeammate(std::string_view boomPreResName, Node* area, bool isVampire, Vec3 insPos, int lv,
                                    int att) {
    return Ready<TeammateBoomPre>(Take(boomPreResName, area), insPos, lv, att, isVampire);
}

EnemyBulletPre* InsBulletPreEnemy(const BulletConfigGZ& bGZ, Node* area, Vec3 target, Vec3 insPos, int att,
                                  float shootAngle) {
    return Ready<EnemyBulletPre>(Take(bGZ.prefabName, area), &bGZ, target, insPos, att, shootAngle);
}

EnemyBoomPre* InsBoomPreEnemy(std::string_view boomPreResName, Node* area, Vec3 insPos, int att) {
    return Ready<EnemyBoomPre>(Take(boomPreResName, area), insPos, att);
}

PropBoomPre* InsPropBoomPre(Vec3 insPos, Node* area) {
    return Ready<PropBoomPre>(Take(spawnKey::propBoom, area), insPos);
}

EnemyTrapPre* InsTrapPreEnemy(int att, Node* area, Vec3 insPos) {
    return Ready<EnemyTrapPre>(Take(spawnKey::trap, area), att, insPos);
}

// Returns the node itself; no component is looked up and no `Init` runs.
Node* InsHitEffectPre(Node* par) {
    return TakeOnOrigin(spawnKey::hitEffect, par);
}

DisEffectPre* InsDisEffPre(Vec3 insPos, Node* area) {
    return Ready<DisEffectPre>(Take(spawnKey::disEffect, area), insPos);
}

ParticalEffpre* InsDustParticle(Vec3 insPos, Node* parent) {
    // `Init` takes no position here, so the node has to be placed first.
    return Ready<ParticalEffpre>(TakeAt(spawnKey::dustEffect, parent, insPos));
}

ParticalEffpre* InsReplyParticle(Node* parent) {
    return Ready<ParticalEffpre>(TakeOnOrigin(spawnKey::replyEffect, parent));
}

Node* InsFreezeGo(Node* parent) {
    return TakeOnOrigin(spawnKey::freeze, parent);
}

Node* InsSlowGo(Node* parent) {
    return TakeOnOrigin(spawnKey::slow, parent);
}

// `sp` is written on every path, and is null when there is no shield, so the caller is never left
// with a stale pointer. The picture is looked up on the first child, not on the root, so the
// template needs at least one child.
Node* InsShieldGo(Node* parent, engine::SpriteRenderer*& sp) {
    Node* shield = TakeOnOrigin(spawnKey::shield, parent);
    sp = shield ? shield->Child(0).Get<engine::SpriteRenderer>() : nullptr;
    // A shield that comes back from its pool may still have the tint or fade of its last use.
    if (sp) sp->color = engine::colors::white;
    return shield;
}

engine::SpriteRenderer* InsMapValidGo(Vec3 pos, const engine::Sprite* sp, Node* parent) {
    const Node* node = TakeAt(spawnKey::mapDecoration, parent, pos);
    if (!node) return nullptr;
    // The template must carry both a renderer and an animator on its root, since both are used
    // directly.
    auto* picture = node->Get<engine::SpriteRenderer>();
    picture->sprite = sp;
    // Each decoration draws its own speed between 0.1 and 1, which keeps neighbouring copies from
    // swaying in step.
    node->Get<engine::Animator>()->SetSpeed(engine::Rng().Range(kSlowestSway, 1.f));
    return picture;
}

}  // namespace InstanceManager
