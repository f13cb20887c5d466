#include "battle/enemies/enemy_control_pre_vampire.h"

#include "battle/heroes/teammate_control_pre.h"
#include "battle/layers.h"
#include "battle/managers/vampire_battle_manager.h"
#include "data/gamedata/keys.h"
#include "flow/sound/audio_manager.h"

using namespace engine;

namespace {

VampireBattleManager& Battle() {
    return *VampireBattleManager::Instance;
}

}  // namespace

void EnemyControlPreVampire::Init(const EnemyGZ& gz, Vec3 insPos) {
    DataSet(gz, insPos);
    moveSpeed = gz.thisGz->speed * (1 + Battle().speedAdd);
    isBoss = gz.thisGz->thisName == GameData::Boss;
    bossHpGo->SetActive(isBoss);
    BossHpBarSet();
    TargetSet();
    InsModel();
    model->factionSign->SetActive(false);
    Begin();
}

void EnemyControlPreVampire::TargetSet() {
    const TeammateControlPre* leader = Battle().playerControl;
    playerControl = leader ? &leader->GetNode() : nullptr;
}

void EnemyControlPreVampire::Step(float seconds) {
    const Node* leader = playerControl;
    if (isFreeze || !leader || !leader->IsActive()) return;
    // The areas of heroes and enemies lie at the origin, which spares a crowd the walks up the tree.
    Vec3& position = GetNode().LocalPosition();
    const Vec3 way = leader->LocalPosition() - position;
    const float distance = glm::length(way);
    const float stride = moveSpeed * seconds;
    // It never steps past the leader, or a boss that has caught up would turn round in every frame.
    position = distance > stride ? position + way * (stride / distance) : leader->LocalPosition();
    FactionSet(position.x, leader->LocalPosition().x);
}

void EnemyControlPreVampire::OnHurt() {
    AudioManager::Instance->BingoSoundArrayOnShot();
    BossHpBarSet();
}

void EnemyControlPreVampire::BossHpBarSet() {
    if (isBoss) bossHpBar->fillAmount = HpShare();
}

void EnemyControlPreVampire::Dead() {
    if (isBoss) Battle().KillBoss();
    AnnounceKill();
    Battle().CountKill();
    Fall();
    Battle().DesEnemyPre(*this);
}

void EnemyControlPreVampire::PushDead() {
    if (!IsStanding() || isBoss) return;
    isDead = true;
    Battle().CountKill();
    Battle().DesEnemyPre(*this);
    Vanish();
    UnInit();
}

void EnemyControlPreVampire::Fall() {
    if (IsMessenger() || !Battle().FallEmptyCoe()) Battle().DropRandomProp(GetNode().Position());
}

void BuildEnemyControlVampire(Node& root) {
    root.Add<SortingGroup>(sortingLayer::figures);
    auto& unit = root.Add<EnemyControlPreVampire>();
    // Over its head, since the band stands at its feet for most of the fight.
    unit.bossHpBar = BuildHealthBar(root, {1.3f, 0.2f}, 2.05f);
    unit.bossHpGo = unit.bossHpBar->GetNode().Parent();
    unit.bossHpGo->SetActive(false);
}
