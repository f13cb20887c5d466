/*
 * Runs the battle in which enemies come singly instead of in teams. InsEnemyPre picks a place and
 * puts a warning there; when the warning ends, its action calls FieldEnemy, which creates the
 * enemy and adds it to inMapEnemyPreList. Freezing, choosing targets and clean-up all work through
 * that list. The boss goes straight to FieldEnemy without a warning.
 */
#include "battle/managers/vampire_battle_manager.h"

#include "battle/enemies/enemy_control_pre_vampire.h"
#include "battle/enemies/ins_enemy_tip_pre.h"
#include "battle/spawn/instance_manager.h"
#include "battle/spawn/pooled_children.h"
#include "battle/spawn/record_factories.h"
#include "data/gamedata/game_data.h"
#include "engine/core/scenes.h"
#include "flow/game/game_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/ui/ui_system.h"
#include "screens/hud/ui_vampire_panel.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr int kEnemiesPerHardStep = 3;

}  // namespace

void VampireBattleManager::BuildScene(engine::Scene& scene) {
    auto& manager = AddManagerRoot(scene).Add<VampireBattleManager>();
    manager.BuildBattlefield(scene);
}

void VampireBattleManager::FloatHard() {
    BattleManagerBase::FloatHard();
    // Band strength lengthens this battle, while it shortens the standard one.
    lvTime += kSecondsPerStrengthStep * static_cast<float>(StrengthSteps());
}

// At hardLv 3 there are 2 steps, which add 2 enemies to each wave and 6 to the limit on the map.
void VampireBattleManager::HardLvSet() {
    BattleManagerBase::HardLvSet();
    insCountEveryWaveAddHard += HardSteps();
    maxEnemyInScene += kEnemiesPerHardStep * HardSteps();
}

void VampireBattleManager::PlaceActors() {
    InsInitTeamPre(GameData::V3_Zero0_5);
}

BattleHud* VampireBattleManager::ShowPanel() {
    panel = VelkFrame::UISystem::Show<UI_VampirePanel>();
    return panel;
}

void VampireBattleManager::BeginFight() {
    if (!allGameGz->isTeachOver2) GameManager::Instance->Teaching02Enter();
}

void VampireBattleManager::InsEnemyStart() {
    for (int i = 0; i < enemyCountOri; ++i) InsEnemyPre();
}

void VampireBattleManager::InsWaveMember() {
    InsEnemyPre();
    // Counts wave members when their warning is placed, not when they appear. The enemies of
    // InsEnemyStart are left out.
    ++alreadyInsEnemyCount;
}

void VampireBattleManager::InsEnemyPre() {
    const bool isMessenger = DrawsMessenger();
    const Vec2 pos(GetRandomPos());
    // Two closures that are small enough to be stored without an allocation. The warning ends with this node.
    const auto messenger = [this, pos] {
        // The messenger is counted only when it is fielded, so a warning cancelled earlier does
        // not use one up.
        FieldEnemy(willInsMessengerGz, Vec3(pos, 0));
        ++messengerAlreadyCount;
    };
    // Whether this is a messenger was settled with the warning, but the ordinary kind is drawn
    // only as the warning ends.
    const auto anyKind = [this, pos] { FieldEnemy(RandomEnemyKind(), Vec3(pos, 0)); };
    using Action = InsEnemyTipPre::Action;
    // The warning is placed under this manager's node, where CancelAllUnder looks for it in
    // DelAllEnemy.
    InstanceManager::InsEnemyTipPre(isMessenger ? Action(messenger) : Action(anyKind), Vec3(pos, 0), &GetNode());
}

void VampireBattleManager::InsBoss() {
    FieldEnemy(InstanceManager::InsEnemyGZ(GameData::Boss, thisLvGz), GetRandomPos());
}

void VampireBattleManager::FieldEnemy(const EnemyGZ& gz, Vec3 pos) {
    inMapEnemyPreList.emplace_back(InstanceManager::InsEnemyControlVampire(gz, pos, enemyArea));
}

void VampireBattleManager::DesEnemyPre(EnemyControlPreVampire& enemyPre) {
    std::erase(inMapEnemyPreList, &enemyPre);
}

void VampireBattleManager::KillBoss() {
    // This lasting record is set at once and survives a later defeat; isKillBoss belongs to this
    // battle and is saved with a win.
    allGameGz->isAlreadyKillBoss = true;
    isKillBoss = true;
    panel->KillBossSet(true);
    AudioManager::Instance->KillBossSoundOnShot();
}

void VampireBattleManager::SetEnemiesFrozen(bool isFrozen) {
    for (const auto& enemy : inMapEnemyPreList) isFrozen ? enemy->Freeze() : enemy->FreezeOver();
}

void VampireBattleManager::OnTeammateRefreshed() {
    for (const auto& enemy : inMapEnemyPreList) enemy->TargetSet();
}

void VampireBattleManager::DelAllEnemy() {
    // Pending warnings go first, since one that ended later would field an enemy on the cleared
    // map.
    InsEnemyTipPre::CancelAllUnder(GetNode());
    UnInitAll(inMapEnemyPreList);
    BattleManagerBase::DelAllEnemy();
}

void VampireBattleManager::DataSaveWin() {
    BattleManagerBase::DataSaveWin();
    // Written only with a win, so a lost battle leaves this value in thisGameGz as it was.
    thisGameGz->isKillBoss = isKillBoss;
}
