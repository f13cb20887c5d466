#pragma once

#include "battle/managers/battle_manager_base.h"
#include "framework/root/singleton.h"

class EnemyTeamPre;
class EnemyTrapPre;
class UI_BattleMainPanel;

/// The standard battle: before the time runs out the leader has to reclaim every safe cell, each for a record point
/// that a kill has earned.
class BattleSceneManager : public VelkFrame::SingletonMonoSerialized<BattleSceneManager, BattleManagerBase> {
public:
    static void BuildScene(engine::Scene& scene);

    /// The leader reports where it stands, in every frame.
    void RecordGird(engine::Vec3 newPosition);
    /// One more record point, unless the hand is full.
    void AddRecordPointCheck();
    void InsEnemyTeam();
    void DesEnemyTeam(EnemyTeamPre& teamPre);
    void GiveUpExtraTeammate();

    engine::Ref<UI_BattleMainPanel> panel;
    /// The battle was lost because the time ran out.
    bool isTimeOver = false;

    std::vector<engine::Ref<EnemyTeamPre>> inMapEnemyTeamPreList;
    int maxEnemyTeamInScene = 0;
    /// Teams are smaller than this.
    int enemyTeamMaxTeammateCount = 0;
    int alreadyInsTeamCount = 0;
    float addHardTime_subEnemyAttIntervalTimes = 0;
    /// The first kill has dropped its experience book.
    bool isFirstKillSet = false;

    EnemyGZ willInsDummyGz;
    int enemyDummyCount = 0;
    engine::Ref<engine::Node> enemyDummyTran;
    std::vector<engine::Ref<EnemyTrapPre>> trapList;
    int maxTrapCount = 0;

    /// False while the leader stands on a cell that is not reclaimed.
    bool isCanAttack = false;
    int hasRecordPoint = 0;
    int hasRecordPointMax = 0;
    /// Half the map's size, in cells.
    engine::Vec2 mapSize{0};
    /// The cells that are still to be reclaimed, and how many there were.
    std::vector<engine::Vec3i> emptyGirdV2List;
    int emptyGirdCountOri = 0;
    /// The cell under the leader.
    engine::Vec3i recordV3{0};
    /// Cells that were paid for, counted until the award for half of them.
    int hasGetGirdCount = 0;
    bool isHalfAwardGive = false;

private:
    void DataSet() override;
    void AchievementSubArray() override;
    void FloatHard() override;
    void HardLvSet() override;
    void PlaceActors() override;
    BattleHud* ShowPanel() override;
    void BeginFight() override;
    void WarnOfTime() override;
    void OnAlarm() override;
    void OnTimeUp() override;
    void AdvanceRamps() override;
    void InsEnemyStart() override;
    void InsWaveMember() override;
    int EnemiesOnMap() const override { return static_cast<int>(inMapEnemyTeamPreList.size()); }
    int& EnemyLimit() override { return maxEnemyTeamInScene; }
    void SetEnemiesFrozen(bool isFrozen) override;
    void DelAllEnemy() override;

    // The record grid
    void InitRecordEmptyGird();
    void InsEnemyDummyPre();
    void InitSetGird();
    void RecordPointCheck();
    void SetRecordGird(engine::Vec3i cell, int pro, int all);
    /// Shows the cell as reclaimed and takes it off the list.
    void Reclaim(engine::Vec3i cell);
    void RecordPointFlashCheck();
    void CheckHalfLvGiveAward();
    void AllGirdOver(int pro, int all);

    float addHardPro_subEnemyAttInsIntervalTimes = 0;
};
