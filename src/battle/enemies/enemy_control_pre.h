#pragma once

#include <vector>

#include "battle/enemies/enemy_unit.h"
#include "data/config/bullet_config.h"

class EnemyTeamPre;

/// A member of an enemy team: it walks where the team sends it, and shoots, lays traps or heals after a warning.
class EnemyControlPre : public EnemyUnit {
public:
    void Init(const EnemyGZ& gz, engine::Vec3 insPos, engine::Vec3 faction, EnemyTeamPre* team, int teamID);
    /// Sets off at the team's pace, which covers the way in the time between two of the team's steps. A step comes
    /// only at the end of a frame, so the unit passes the point by up to one frame's stride before it is sent on.
    void SetTargetPos(engine::Vec3 targetPos);
    void PushDead() override;
    /// Heals this share of its full health.
    void Reply(float replyHpCoe);

    engine::Ref<EnemyTeamPre> teamPre;
    int teamId = 0;
    /// Seconds between actions, after the battle's ramps.
    float actionCd = 0;
    bool isNoAction = false;
    /// Null unless it shoots.
    const BulletConfigGZ* bulletGz = nullptr;
    /// From where it stood at its team's last step to where it is going.
    engine::Vec2 moveFaction{0};
    /// The point that its team last sent it to.
    engine::Vec2 lastPoint{0};
    bool isActionCdReady = false;
    bool isActionTipsSet = false;
    engine::Ref<engine::Node> attTipsGo;
    engine::Ref<engine::Image> hpBar;

private:
    void Step(float seconds) override;
    void OnHurt() override;
    void Dead() override;
    void Release() override;

    void ActionCdSet();
    void FactionSignSet(engine::Vec3 targetPos);
    void CountDown(float seconds);
    void ActionTipsSet(bool isShown);
    void Action();
    void Shoot();
    void LayTrap();
    void RayCheckHp();
    void AnimBack();
    void InsReplyEff();
    void HpBarSet();
    void Fall();
    /// Either death earns the band a record point.
    void AddRecordPoint();

    float actionCountdown = 0;
    std::vector<engine::Collider*> allNearEnemyCos;
};

void BuildEnemyControl(engine::Node& root);
