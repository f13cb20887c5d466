#pragma once

#include "battle/managers/battle_manager_base.h"
#include "framework/root/singleton.h"

class EnemyControlPreVampire;
class UI_VampirePanel;

/// The survival battle: the band has to outlast the timer against single enemies that chase the leader.
class VampireBattleManager : public VelkFrame::SingletonMonoSerialized<VampireBattleManager, BattleManagerBase> {
public:
    static void BuildScene(engine::Scene& scene);

    /// A spawn warning at a random point, and after it an enemy.
    void InsEnemyPre();
    /// A boss at a random point, without a warning.
    void InsBoss();
    void DesEnemyPre(EnemyControlPreVampire& enemyPre);
    void KillBoss();
    void TimeWin() { BeginWinDelay(); }
    const PropConfigGZ& FallFirstHero() const { return FallHero(); }

    engine::Ref<UI_VampirePanel> panel;
    std::vector<engine::Ref<EnemyControlPreVampire>> inMapEnemyPreList;
    int maxEnemyInScene = 0;
    /// By the waves after the first.
    int alreadyInsEnemyCount = 0;
    bool isKillBoss = false;

private:
    void FloatHard() override;
    void HardLvSet() override;
    void PlaceActors() override;
    BattleHud* ShowPanel() override;
    void BeginFight() override;
    void OnTimeUp() override { TimeWin(); }
    void InsEnemyStart() override;
    void InsWaveMember() override;
    int EnemiesOnMap() const override { return static_cast<int>(inMapEnemyPreList.size()); }
    int& EnemyLimit() override { return maxEnemyInScene; }
    bool WaveClockWaitsForRoom() const override { return false; }
    void SetEnemiesFrozen(bool isFrozen) override;
    void DelAllEnemy() override;
    void OnTeammateRefreshed() override;
    void DataSaveWin() override;

    void FieldEnemy(const EnemyGZ& gz, engine::Vec3 pos);
};
