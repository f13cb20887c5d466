#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/lv_config.h"
#include "data/records/enemy_gz.h"
#include "engine/core/node.h"
#include "engine/core/ordered_map.h"
#include "flow/game/scene_entry.h"

namespace engine {
class FollowCamera;
class Scene;
}  // namespace engine

class BattleHud;
class FlyPropPre;
class MapPre;
class TeammateControlPre;
struct AllGameGZ;
struct PropConfigGZ;
struct TeammateGZ;
struct ThisGameGZ;

/// What both kinds of battle have in common, and what heroes, enemies, pickups and windows talk to.
/// Its rules are filed by subject: battle_setup, _clock, _band, _drops, _pickup_effects, _awards and _outcome.
class BattleManagerBase : public engine::Component, public IEnterNewSceneFirstInitManagerIE {
public:
    /// The manager of the running battle, of either kind, or null.
    static BattleManagerBase* Live() { return live; }

    void OnCreate() override;
    /// Builds the battle and starts its clock.
    void Init() override;
    /// Ends the battle where it stands, and returns all that it spawned to the pools.
    void UnInit();

    // The band

    /// Gives every follower the hero in front of it to walk behind.
    void TeammatePosSet();
    void DelTeammate(TeammateControlPre& tp);
    /// Fields the successor of a hero who rose or dropped a level.
    void RefreshNewTeammate(std::string_view kind, int heroLv, engine::Vec3 pos, bool isLeader);
    /// An experience book: trains the hero of that weapon kind, or recruits one.
    void AddTeammateExp(std::string_view kind);
    void AddHeroExp(std::string_view kind) { AddTeammateExp(kind); }

    // What pickups do

    void ReplyPlayer();
    void ReplyTeam();
    /// Credits `point` coins for each step of difficulty.
    void AddMoney(int point);
    void AddShield();
    void FreezeEnemy();
    void FreezeEnemyOver();
    void AddMagnet();
    void AddAtt();
    void AddAttOver();
    void Boom(engine::Vec3 insPos);
    void ChestEvent(engine::Vec3 insPos);
    void ChestFallCoin();

    // Awards

    void GiveHalfTimeAward();
    /// An enemy fell to the band, by a blow or by a touch: one more for the camp and for the run, on show at once.
    void CountKill();
    /// Each counts one more, and pays for every fifth.
    void KillCountAward();
    void EatFlyAward();
    void WinFallCoin();

    // Drops. A table without a weight above 0 gives null, and nothing is dropped.

    /// True when a kill drops nothing.
    bool FallEmptyCoe() const;
    /// The experience book.
    const PropConfigGZ& FallHero() const;
    const PropConfigGZ* FallRandomProp() const;
    const PropConfigGZ* FallRandomCoin() const;
    const PropConfigGZ* FlyRandomProp() const;
    void DropRandomProp(engine::Vec3 pos) const;
    const std::string& GetRandomExpBookName() const;
    void InsFlyProp();
    /// A start beyond the map, from which `faction` leads across it.
    engine::Vec2 GetRandomFlyPropInsPos(engine::Vec2& faction) const;
    engine::Vec3 GetRandomPos() const;

    // Who comes next

    /// Never once the battle has had its share of messengers.
    bool DrawsMessenger() const;
    const EnemyGZ& RandomEnemyKind() const;

    // Outcomes, and the ways out of the scene

    void Win();
    void LoseEvent() { Lose(); }
    void Lose();
    void GiveUp();
    void ShowBattleOver();
    void WinLeftScene();
    void ReplyLeftScene();
    void GameOverLeftScene();

    int lv = 0;
    const LvConfigGZ* thisLvGz = nullptr;
    ThisGameGZ* thisGameGz = nullptr;
    AllGameGZ* allGameGz = nullptr;

    /// Won and past the win delay, lost, given up or left.
    bool isOver = false;
    /// Holds the leader still.
    bool isStop = false;
    bool isWin = false;
    bool isLose = false;

    // Parts of the scene
    engine::Ref<engine::Node> propArea;
    engine::Ref<engine::Node> teammateArea;
    engine::Ref<engine::Node> enemyArea;
    engine::Ref<engine::Node> bulletArea;
    engine::Ref<engine::Node> trapArea;
    engine::Ref<engine::Node> ui_battleValueTran;
    engine::Ref<engine::Node> effectTran;
    engine::Ref<MapPre> mapPre;
    engine::Ref<engine::FollowCamera> cm;
    /// The subclass's `panel`; null until the band stands.
    engine::Ref<BattleHud> hud;

    /// The leader; null while there is none.
    engine::Ref<TeammateControlPre> playerControl;
    /// In marching order.
    std::vector<engine::Ref<TeammateControlPre>> teammateList;
    engine::OrderedMap<std::string, engine::Ref<TeammateControlPre>> teamKindDic;

    // The level, after band strength and difficulty
    std::vector<std::string> enemyKind;
    engine::OrderedMap<std::string, EnemyGZ> willInsEnemyGZThisLvDic;
    EnemyGZ willInsMessengerGz;
    float messengerInsCoe = 0;
    int messengerInsMaxCount = 0;
    int messengerAlreadyCount = 0;
    int enemyCountOri = 0;
    float insCd = 0;
    float lvTime = 0;
    /// Seconds left, of the level and of the win delay.
    float lvTimePro = 0;
    float winTimePro = 0;
    /// The half size of the area of random points.
    engine::Vec2 mapSideReally{0};
    /// Each is 1 once the heroes' levels add up to 10, 20, 30 and 40.
    int addX = 0;
    int addY = 0;
    int addZ = 0;
    int addD = 0;

    // The ramps: their periods, and what they raise
    float addHardTime_addEnemyInsCountTimes = 0;
    float addHardTime_addEnemySpeedTimes = 0;
    int insCountEveryWaveAddHard = 0;
    float speedAdd = 0;
    float enemyAttIntervalSub = 0;

    // Copies of the records' counters, written back when the battle ends
    int money = 0;
    int killCount = 0;
    int getCoinThisGame = 0;
    int killCountThisGame = 0;

    // Buffs; a `…Pro` is the seconds that are left
    bool isMagnetIng = false;
    bool isAttUpIng = false;
    bool isHasShield = false;
    float magnetBuffTimePro = 0;
    float attUpIngTimePro = 0;
    float freezeEnemyTimePro = 0;

    // The strength of pickups, with the shop's bonuses
    float freezeBuffTime = 0;
    float attBuffTime = 0;
    float magnetBuffTime = 0;
    int chestFallCount = 0;
    int bombValue = 0;
    int shieldHpMaxThisScene = 0;
    float propReplyCoe = 0;

    // Drop tables: weights, and the pickups that they stand for
    std::vector<int> fallPropArray;
    std::vector<std::string> fallPropNameArray;
    std::vector<int> flyPropArray;
    std::vector<std::string> flyPropNameArray;
    std::vector<int> chestFallCoinCoe;
    std::vector<std::string> chestFallCoinNameCoe;
    std::vector<std::string> fallExpBookArray;

    // Flying pickups: how far out they enter and leave, and the least and most seconds between two
    engine::Vec2 flyPropInsV2{0};
    engine::Vec2 flyPropDesV2{0};
    std::array<float, 2> insFlyPropInterval{};
    std::vector<engine::Ref<FlyPropPre>> flyPropList;

    bool isTimeOverTipSet = false;
    bool isHalfTimeAwardGive = false;
    int eatFlyPropCount = 0;
    int killCountThisLv = 0;
    int killAwardAdd = 0;

protected:
    /// Seconds between the last-moments alarm and the end of the level's time.
    static constexpr float kAlarmSeconds = 10;
    /// What each step of band strength takes from the level's time, or adds to it.
    static constexpr float kSecondsPerStrengthStep = 5;

    // Set-up. An override extends the step.
    virtual void DataSet();
    virtual void AchievementSubArray();
    virtual void FloatHard();
    virtual void HardLvSet();
    /// Once the map stands; it has to call `InsInitTeamPre`.
    virtual void PlaceActors() = 0;
    virtual BattleHud* ShowPanel() = 0;
    /// Once the clock has taken its first step.
    virtual void BeginFight() = 0;

    // The clock
    virtual void WarnOfTime();
    virtual void OnAlarm() {}
    virtual void OnTimeUp() = 0;
    virtual void AdvanceRamps();
    virtual void InsEnemyStart() = 0;
    virtual void InsWaveMember() = 0;
    /// Waves come while there are fewer teams, or single enemies, on the map than the limit.
    virtual int EnemiesOnMap() const = 0;
    virtual int& EnemyLimit() = 0;
    /// True when the time between waves stands still while the map is full; false when it runs on, so that an overdue
    /// wave comes as soon as there is room.
    virtual bool WaveClockWaitsForRoom() const { return true; }

    virtual void SetEnemiesFrozen(bool isFrozen) = 0;
    /// The base clears the traps.
    virtual void DelAllEnemy();
    virtual void OnTeammateRefreshed() {}
    virtual void DataSaveWin();

    /// Adds the parts of the scene that both battles have.
    void BuildBattlefield(engine::Scene& scene);
    void InsInitTeamPre(engine::Vec3 leaderPos);
    int StrengthSteps() const { return addX + addY + addZ + addD; }
    /// How far the run's difficulty is above the lowest.
    int HardSteps() const;
    float ShopBonus(std::string_view property) const;
    /// True, after a tip, whenever `period` has passed; each period is longer than the last by the share `growth`.
    static bool RampSteps(float& progress, float& period, float growth, std::string_view tipTerm);
    bool IsPastHalfTime() const { return lvTimePro <= lvTime * 0.5f; }
    void PayAward(std::string_view tipTerm, int baseAmount);
    int HalfwayAward() const;
    /// Clears the field, rains coins and starts the win delay.
    void BeginWinDelay();

private:
    void ShopDataSet();
    void FloatHardSet();
    void InsWillInsEnemyGZ();
    void SetFlyPropPos();
    /// Zooms the camera so that the map is as large as is comfortable.
    void FrameMap();
    void EventAdd();
    void EventRemove();

    engine::Routine TimeIE();
    void AdvanceWinDelay();
    void AdvanceFight();
    /// Sounds the alarm, once.
    void TimeOverTips();
    void AdvanceFlyProps();
    void AdvanceWaves();
    void AdvanceBuffs();

    void FieldLeader(const TeammateGZ& gz, engine::Vec3 pos);
    void FieldFollower(const TeammateGZ& gz);
    void ScatterCoins(int count);

    void Defeat();
    void DataSaveLose();
    void UpdateAchievement();
    void DelAllTeammate();
    void DelAllFlyProp();

    static inline engine::Ref<BattleManagerBase> live;

    engine::RoutineHandle clock;
    /// Kept, so that an award allocates nothing.
    std::string awardTip;
    float insTimePro = 0;
    bool isNextInsFlyPropProSet = false;
    float nextInsFlyPropPro = 0;
    float nextInsFlyPropInterval = 0;
    float addHardPro_addEnemyInsCountTimes = 0;
    float addHardPro_addEnemySpeedTimes = 0;
};
