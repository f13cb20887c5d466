#pragma once

#include "battle/enemies/enemy_unit.h"

/// An enemy of the survival battle, which walks straight at the leader.
class EnemyControlPreVampire : public EnemyUnit {
public:
    void Init(const EnemyGZ& gz, engine::Vec3 insPos);
    /// Takes up the chase of whoever leads the band now.
    void TargetSet();
    /// The boss survives it.
    void PushDead() override;

    bool isBoss = false;
    engine::Ref<engine::Node> playerControl;
    engine::Ref<engine::Node> bossHpGo;
    engine::Ref<engine::Image> bossHpBar;

private:
    void Step(float seconds) override;
    void OnHurt() override;
    void Dead() override;

    void BossHpBarSet();
    void Fall();
};

void BuildEnemyControlVampire(engine::Node& root);
