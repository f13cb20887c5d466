/*
 * Plays whole battles of both kinds, standard and survival, and checks how they run, how they end
 * and what they leave behind. A test shapes the level row, begins a battle, lets time pass or
 * calls the battle directly, and then reads the battle, the run, the lasting progress and the open
 * panels. Standard battles are won by reclaiming the last cell and lost when time runs out;
 * survival battles are won by outlasting the timer. Settings made on the level must come before
 * the battle begins.
 */
#include <nlohmann/json.hpp>

#include "battle/battle_fixture.h"
#include "battle/effects/dis_effect_pre.h"
#include "battle/enemies/enemy_control_pre_vampire.h"
#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/enemies/enemy_team_pre.h"
#include "battle/enemies/ins_enemy_tip_pre.h"
#include "battle/map/foothold.h"
#include "battle/map/map_pre.h"
#include "battle/pickups/fall_prop_pre.h"
#include "battle/projectiles/enemy_trap_pre.h"
#include "battle/spawn/instance_manager.h"
#include "data/resources/rescoures_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tile_layer.h"
#include "engine/physics/collider.h"
#include "engine/store/files.h"
#include "engine/time/clock.h"
#include "flow/scenes/end_manager.h"
#include "framework/audio/audio_system.h"
#include "framework/event/event_system.h"
#include "screens/dialogs/ui_game_over_panel.h"
#include "screens/dialogs/ui_lose_panel.h"
#include "screens/dialogs/ui_win_panel.h"
#include "screens/hud/ui_battle_main_panel.h"
#include "screens/hud/ui_vampire_panel.h"
#include "screens/scenepanels/ui_end_panel.h"

using namespace GameData;
using namespace testing;
using engine::Vec2;
using engine::Vec3;
using engine::Vec3i;
using VelkFrame::AudioSystem;

namespace {

class BattleFlow : public BattleFixture {
protected:
    // Stops at the first frame with this much time left or less. The limit, one second more than
    // the whole battle, turns a clock that stands still into a failure instead of an endless wait.
    void RunUntilLeft(float seconds) {
        ASSERT_TRUE(RunUntil([=] { return Battle().lvTimePro <= seconds; }, Battle().lvTime + 1));
    }
    static void GiveUp() { VelkFrame::EventSystem::EventTrigger(Event_GiveUp); }
    static std::string ActiveScene() { return engine::SceneList().Active().Name(); }
};

TEST_F(BattleFlow, TheTimeWarnsPaysAtHalfAndThenLosesTheBattle) {
    Level().lvTime = 24;
    Game().isInvincible = true;
    ThisRun().hardLv = 2;
    const BattleSceneManager& battle = BeginStandard({{weapon_Sword, 1}}, 3);
    const engine::Label& warning = *battle.panel->timeOverText;

    RunUntilLeft(17.1f);
    EXPECT_EQ(battle.money, 0);
    // With 24 seconds in all, the award comes at 17 left, midway between the start and the red
    // warning at 10, and not at 12.
    RunUntilLeft(17);
    EXPECT_EQ(battle.money, 40);
    EXPECT_EQ(warning.color, engine::colors::yellow);
    EXPECT_EQ(AudioSystem::BGVolume(), 1);
    RunUntilLeft(10);
    EXPECT_EQ(warning.color, engine::colors::red);
    EXPECT_EQ(AudioSystem::BGVolume(), 0.5f);

    RunUntilLeft(0);
    EXPECT_TRUE(battle.isTimeOver && battle.isLose && battle.isOver);
    EXPECT_TRUE(Open<UI_LosePanel>());
    EXPECT_EQ(Progress().money, 40);
    // The music was turned down for the last ten seconds, and a new battle must bring it back to
    // full volume.
    BeginStandard();
    EXPECT_EQ(AudioSystem::BGVolume(), 1);
}

TEST_F(BattleFlow, RampsStepAtGrowingIntervalsAndRestInAPause) {
    Level().addEnemyInsInitTimes = 2;
    Level().addEnemyInsCoe = 0.5f;
    Level().addEnemySpeedInitTimes = 4;
    Level().subEnemyAttIntervalInitTimes = 3;
    const BattleSceneManager& battle = BeginStandard();
    // The first step comes after 2 seconds, and a coefficient of 0.5 makes each interval half as
    // long again: 2, 3 and 4.5 seconds, so the steps fall at 2, 5 and 9.5. The times checked lie
    // just before and just after these.
    for (const auto& [seconds, wave] : {std::pair(1.9f, 0), {2.1f, 1}, {4.9f, 1}, {5.1f, 2}, {9.4f, 2}, {9.6f, 3}}) {
        RunUntilLeft(100 - seconds);
        EXPECT_EQ(battle.insCountEveryWaveAddHard, wave) << seconds;
    }
    Game().OpenPausePanel();
    // Five seconds is longer than both starting intervals, 4 and 3, so ramps that ran on behind
    // the pause panel could show in the sums below.
    Run(5);
    EXPECT_FLOAT_EQ(battle.speedAdd, 0.4f);
    EXPECT_FLOAT_EQ(battle.enemyAttIntervalSub, 0.3f);
}

TEST_F(BattleFlow, AWaveIsWholeButWaitsForRoomAndTheFirstTeamsAreLoners) {
    Level().mapGirdSizeX = Level().mapGirdSizeY = {30, 30};
    Level().enemyCountOri = 2;
    Level().enemyCountEveryWave = 12;
    Level().maxEnemyTeamInScene = 3;
    Level().enemyTeamMaxTeammateCount = 4;
    Level().insCd = 0.5f;
    const BattleSceneManager& battle = BeginStandard();
    Run(0.4f);
    EXPECT_EQ(battle.alreadyInsTeamCount, 2);
    Run(1.4f);

    std::vector<int> sizes;
    for (const auto& team : battle.inMapEnemyTeamPreList) sizes.push_back(team->maxLength);
    // The wave at half a second finds 2 teams, fewer than the limit of 3, and brings its full 12,
    // which makes 14. The waves due after it find no room, so the number stays there.
    ASSERT_THAT(sizes, SizeIs(14));
    EXPECT_THAT(std::vector(sizes.begin(), sizes.begin() + 4), Each(1));
    // The configured maximum of 4 is an exclusive bound: the largest team has 3 members.
    EXPECT_THAT(sizes, AllOf(Contains(3), Each(Lt(4))));
}

TEST_F(BattleFlow, WhileTheMapIsFullOnlyTheSurvivalWaveClockRunsOn) {
    Level().insCd = 3;
    Level().enemyCountOri = 0;
    Level().enemyCountEveryWave = 1;
    Level().maxEnemyTeamInScene = 1;
    Game().isInvincible = true;

    VampireBattleManager& survival = BeginSurvival();
    // The boss takes the single place on the map. Five seconds outlast the spawn interval of 3, so
    // an enemy is already due when the boss falls.
    survival.InsBoss();
    Run(5);
    ASSERT_THAT(All<InsEnemyTipPre>(), IsEmpty());
    survival.inMapEnemyPreList.front()->Hurt(99999);
    Step(2);
    EXPECT_THAT(All<InsEnemyTipPre>(), SizeIs(1)) << "the next enemy is overdue, and comes at once";

    BattleSceneManager& standard = BeginStandard();
    standard.InsEnemyTeam();
    EnemyTeamPre& team = *standard.inMapEnemyTeamPreList.front();
    // With its arrival warnings cancelled, the team brings no enemies but still takes up the
    // single place, which keeps the map full for the next five seconds.
    InsEnemyTipPre::CancelAllUnder(team.GetNode());
    Run(5);
    standard.DesEnemyTeam(team);
    team.UnInit();
    // An overdue team would come within two frames, and on this small map it is gone again before long.
    Step(4);
    EXPECT_THAT(standard.inMapEnemyTeamPreList, IsEmpty()) << "the wave clock stood still";
    Run(2.5f);
    EXPECT_THAT(standard.inMapEnemyTeamPreList, IsEmpty());
    // Counted from the moment the place became free, 2.5 seconds are too few for the interval of
    // 3, and 3.5 are enough.
    Run(1);
    EXPECT_THAT(standard.inMapEnemyTeamPreList, SizeIs(1));
}

TEST_F(BattleFlow, TheCellUnderTheLeaderRoundsToEvenAndStaysOnTheMap) {
    BattleSceneManager& battle = BeginStandard();
    // The cell is the position less one half, rounded, with ties going to the even number: 2 gives
    // 1.5 and so cell 2, 3 gives 2.5 and so again 2, while 3.2 gives 2.7 and so 3. Positions far
    // outside are held to the border cells, -4 and 3.
    for (const auto& [x, cell] : {std::pair(2.f, 2), {3.f, 2}, {2.7f, 2}, {3.2f, 3}, {25.f, 3}, {-25.f, -4}}) {
        battle.RecordGird({x, 0.5f, 0});
        EXPECT_EQ(battle.recordV3, Vec3i(cell, 0, 0)) << x;
    }
}

TEST_F(BattleFlow, TheCellThatCountsIsFramedAtTheLeadersFeetAndTellsWhetherTheBandMayFire) {
    BattleSceneManager& battle = BeginStandard();
    const Foothold& foothold = *All<Foothold>().at(0);
    const engine::Sprite* open = engine::LoadSprite("marks/foothold_open");
    struct Case {
        Vec2 feet;
        Vec3i cell;
        bool isReclaimed;
    };
    // Feet on a border count for the cell below or to the right, which the figure does not seem to stand on.
    for (const auto& [feet, cell, isReclaimed] : {Case{{0.5f, 0.5f}, {0, 0, 0}, true},
                                                  {{0, -1}, {0, -2, 0}, false},
                                                  {{-0.9f, -0.2f}, {-1, -1, 0}, true},
                                                  {{3, 1}, {2, 0, 0}, false}}) {
        Place(Leader(), feet);
        Step();
        ASSERT_EQ(battle.recordV3, cell);
        EXPECT_TRUE(foothold.look->IsActiveInTree());
        // A cell is named by its lower left corner, so its frame belongs half a unit further along
        // both axes.
        EXPECT_THAT(PositionOf(foothold), IsAt(cell.x + 0.5f, cell.y + 0.5f)) << feet.x << ", " << feet.y;
        EXPECT_EQ(battle.isCanAttack, isReclaimed);
        EXPECT_EQ(foothold.frame->sprite == open, isReclaimed) << feet.x << ", " << feet.y;
    }

    // The leader still stands at (3, 1) from the last case, on the unreclaimed cell (2, 0), which
    // one point pays for.
    battle.AddRecordPointCheck();
    Step(2);
    EXPECT_EQ(foothold.frame->sprite, open) << "the cell is paid for, and the band fires again";
    ReclaimAll();
    // With the last cell reclaimed there is none left to mark, so the frame disappears.
    Step();
    EXPECT_FALSE(foothold.look->IsActiveInTree());
}

TEST_F(BattleFlow, TheFrameOfTheLeadersCellLiesBeneathLavaWarningsAndTraps) {
    BattleSceneManager& battle = BeginStandard();
    // The layer that each picture below `node` is drawn on: its figure's, or else its own.
    const auto layers = [](const engine::Node& node) {
        std::vector<int> found;
        for (const engine::Drawable* drawable : node.GetAllInTree<engine::Drawable>()) {
            // A sorting group draws everything below it as one picture, so the layer of the
            // nearest group at or above the drawable decides, and its own layer counts only where
            // there is no such group.
            const engine::Node* at = &drawable->GetNode();
            while (at && !at->Get<engine::SortingGroup>()) at = at->Parent();
            found.push_back(at ? at->Get<engine::SortingGroup>()->sortingLayer : drawable->sortingLayer);
        }
        return found;
    };
    const Vec3 spot{1.5f, 0.5f, 0};
    const engine::Node* hazards[] = {
        &battle.mapPre->tilemapHell->GetNode(),
        &battle.mapPre->tilemapSide->GetNode(),
        &InstanceManager::InsEnemyTipPre([] {}, spot, battle.enemyArea.Get())->GetNode(),
        &InstanceManager::InsTrapPreEnemy(1, battle.bulletArea.Get(), spot)->GetNode(),
    };
    const std::vector<int> marker = layers(All<Foothold>().at(0)->GetNode());
    ASSERT_THAT(marker, SizeIs(2));
    // Even the lowest layer of a hazard must lie above the highest of the marker's two. An equal
    // layer would not do, since the layers alone would then no longer settle which is in front.
    for (const engine::Node* hazard : hazards) {
        EXPECT_THAT(layers(*hazard), Each(Gt(std::ranges::max(marker)))) << hazard->name;
    }
}

TEST_F(BattleFlow, ACellCostsOnePointAndTheBandHoldsFireOnBlight) {
    BattleSceneManager& battle = BeginStandard();
    Place(Leader(), {2.5f, 0.5f});
    Step(3);
    EXPECT_FALSE(battle.isCanAttack);
    EXPECT_TRUE(Leader().notCanAtt->IsActiveInTree());
    // The map has 8 by 6, or 48 cells, and 4 of them are reclaimed from the start.
    EXPECT_THAT(battle.emptyGirdV2List, SizeIs(44));

    for (int kill = 0; kill < 5; ++kill) battle.AddRecordPointCheck();
    Step(3);
    EXPECT_EQ(battle.hasRecordPoint, 2);
    EXPECT_TRUE(battle.isCanAttack);
    EXPECT_THAT(battle.emptyGirdV2List, AllOf(SizeIs(43), Not(Contains(Vec3i(2, 0, 0)))));
}

TEST_F(BattleFlow, AwardsComeAtHalfTheGridAndAtEveryFifthKillOrFlyingPickup) {
    ThisRun().hardLv = 2;
    BattleSceneManager& battle = BeginStandard();
    // Runs the action the given number of times and returns the money gained meanwhile, so that
    // each check stands apart from the awards before it.
    const auto gainOf = [&](int times, auto action) {
        const int before = battle.money;
        while (times-- > 0) action();
        return battle.money - before;
    };
    const auto reclaim = [&] {
        battle.AddRecordPointCheck();
        battle.RecordGird(engine::Vec3(battle.emptyGirdV2List.back()) + V3_Zero0_5);
    };
    const auto kill = [&] { battle.KillCountAward(); };
    const auto eat = [&] { battle.EatFlyAward(); };

    // Of the 44 open cells, 22 pay nothing and the 23rd pays: more than half is needed. Five
    // further cells bring no second award.
    EXPECT_EQ(gainOf(static_cast<int>(battle.emptyGirdV2List.size()) / 2, reclaim), 0);
    EXPECT_EQ(gainOf(1, reclaim), 20);
    EXPECT_EQ(gainOf(5, reclaim), 0);
    EXPECT_EQ(gainOf(4, kill), 0);
    EXPECT_EQ(gainOf(1, kill), 12);
    EXPECT_THAT(ShownTexts(), Contains(EndsWith("12")));
    // The awards grow as they repeat: the second for kills is 2 higher than the first, the second
    // for flying pickups 10 higher.
    EXPECT_EQ(gainOf(5, kill), 14);
    EXPECT_EQ(gainOf(5, eat), 20);
    EXPECT_EQ(gainOf(5, eat), 30);
    battle.Lose();
    // Once the battle is lost, a full set of five kills earns nothing more.
    EXPECT_EQ(gainOf(5, kill), 0);
}

TEST_F(BattleFlow, TheLastCellClearsTheFieldAndAfterADelayWinsWithTheBandAsItStands) {
    Level().enemyCountOri = 2;
    Level().enemyDummyCount = {3, 3};
    BattleSceneManager& battle = BeginStandard({{weapon_Sword, 1}, {weapon_Axe, 1}});
    // The damage far exceeds the axe hero's 10 hit points. The bow then joins in its place, and
    // the second call gives it the one point of experience checked at the end.
    battle.teammateList.back()->Hurt(99);
    battle.AddTeammateExp(weapon_Bow);
    battle.AddTeammateExp(weapon_Bow);
    // Its vanishing effect lies among the other dummies when the field is cleared.
    All<EnemyDummyPre>().back()->Hurt(9999);
    ASSERT_TRUE(battle.enemyDummyTran->GetInTree<DisEffectPre>());

    ReclaimAll();
    EXPECT_TRUE(battle.isWin && battle.isMagnetIng);
    EXPECT_FALSE(battle.mapPre->hellCo->IsEnabled());
    EXPECT_THAT(All<EnemyDummyPre>(), IsEmpty());
    EXPECT_THAT(All<EnemyTeamPre>(), IsEmpty());
    EXPECT_THAT(All<FallPropPre>(), SizeIs(1 + 30));

    // The win delay ends between 2.5 and 2.7 seconds after the last cell; until then the battle is
    // won but not yet over.
    Run(2.5f);
    EXPECT_FALSE(battle.isOver);
    Run(0.2f);
    EXPECT_TRUE(Open<UI_WinPanel>());
    EXPECT_EQ(ThisRun().lv, 2);
    EXPECT_EQ(Progress().money, battle.money);
    ASSERT_THAT(ThisRun().teamList, SizeIs(2));
    EXPECT_EQ(ThisRun().teamList[1].thisGZ->bulletKindName, weapon_Bow);
    EXPECT_EQ(ThisRun().teamList[1].exp, 1);

    battle.WinLeftScene();
    FinishLoading();
    EXPECT_EQ(ActiveScene(), sceneName_BattleReady);
}

TEST_F(BattleFlow, ALossKeepsCoinsAndKillsButNotTheChangesToTheBand) {
    AchievementOpenConfigGZ row;
    row.achievementNeedProperty = achievementOpenNeed_Money;
    row.openNeedCount = 1000;
    Progress().achievementOpenDic["rich"] = AchievementOpenGZ(&row);
    Progress().money = 100;
    BattleSceneManager& battle = BeginStandard();
    // A copy taken before the bow joins, to compare with the band after the replay.
    const std::vector<TeammateGZ> before = ThisRun().teamList;
    battle.AddTeammateExp(weapon_Bow);
    battle.AddMoney(7);
    battle.killCount = battle.killCountThisGame = 4;

    Leader().Hurt(99);
    EXPECT_TRUE(Open<UI_LosePanel>());
    EXPECT_FALSE(battle.isTimeOver);
    EXPECT_THAT(All<TeammateControlPre>(), IsEmpty());
    // The 100 coins held before and the 7 earned here count towards the goal as soon as the battle
    // is lost, before the scene is left.
    EXPECT_EQ(Progress().achievementOpenDic.at("rich").openProCount, 107);
    Progress().achievementOpenDic.erase("rich");

    battle.ReplyLeftScene();
    FinishLoading();
    EXPECT_EQ(ActiveScene(), sceneName_BattleReady);
    EXPECT_EQ(Progress().money, 107);
    EXPECT_EQ(Progress().killCount, 4);
    EXPECT_EQ(ThisRun().getCoinThisGame, 7);
    EXPECT_EQ(ThisRun().replayTime, 1);
    // The bow that joined during the lost battle is gone again, while its coins and kills were
    // kept. The ranking stays empty, because the run goes on.
    EXPECT_EQ(ThisRun().teamList, before);
    EXPECT_THAT(Progress().historyKillTop, Each(0));
}

TEST_F(BattleFlow, GivingUpDuringTheWinDelayEndsTheRun) {
    BattleSceneManager& battle = BeginStandard();
    battle.killCountThisGame = 9;
    ReclaimAll();
    GiveUp();
    // Longer than the win delay, so a win still pending would open its panel and raise the level
    // within this time.
    Run(4);
    EXPECT_TRUE(Open<UI_GameOverPanel>());
    EXPECT_FALSE(Open<UI_WinPanel>());
    EXPECT_EQ(ThisRun().lv, 1);
    EXPECT_THAT(Progress().historyKillTop, Contains(9).Times(1));

    battle.GameOverLeftScene();
    FinishLoading();
    EXPECT_EQ(ActiveScene(), sceneName_MainMenu);
    EXPECT_TRUE(ThisRun().isNew);
}

TEST_F(BattleFlow, ABattleThatWasLeftDecidesNothingAnyMore) {
    Level().lvTime = 1;
    Level().enemyCountOri = Level().enemyCountEveryWave = 2;
    Level().maxEnemyTeamInScene = 9;
    for (const bool isSurvival : {false, true}) {
        isSurvival ? void(BeginSurvival()) : void(BeginStandard());
        Battle().AddMoney(7);
        // The battle is shut down right after it began, with enemies already announced. The six
        // seconds below outlast its one-second timer, yet they must bring no result, no enemies
        // and no payment of the 7 coins.
        Battle().UnInit();
        EXPECT_THAT(All<InsEnemyTipPre>(), IsEmpty());
        GiveUp();
        Run(6);
        EXPECT_FALSE(Battle().isWin || Battle().isLose);
        EXPECT_THAT(All<EnemyUnit>(), IsEmpty());
        EXPECT_EQ(Progress().money, 0);
        EXPECT_FALSE(Game().joystickGo->IsActive());
    }
}

TEST_F(BattleFlow, AWaveInTheFrameThatDecidesTheBattleNeverArrives) {
    Level().enemyCountEveryWave = 3;
    Level().maxEnemyTeamInScene = 9;
    Level().insCd = 50;
    for (const bool isSurvival : {false, true}) {
        isSurvival ? void(BeginSurvival()) : void(BeginStandard());
        Step(2);
        // Makes the next wave and the end of the time fall into the same frame. The wave is still
        // announced, as the warnings show, but its enemies must not appear in the 2.2 seconds
        // after.
        Battle().insCd = Battle().lvTimePro = 0;
        Step();
        ASSERT_THAT(All<InsEnemyTipPre>(), Not(IsEmpty()));
        Run(2.2f);
        // Running out of time decides both battles, in opposite ways: the standard one is lost,
        // the survival one won.
        EXPECT_NE(Battle().isWin, Battle().isLose);
        EXPECT_THAT(All<EnemyUnit>(), IsEmpty());
    }
}

TEST_F(BattleFlow, OutlastingTheTimerWinsTheSurvivalBattle) {
    Level().lvTime = 4;
    Level().enemyCountOri = 6;
    Level().mapGirdSizeX = Level().mapGirdSizeY = {12, 12};
    Game().isInvincible = true;
    VampireBattleManager& battle = BeginSurvival();
    Run(2.2f);
    EXPECT_THAT(battle.inMapEnemyPreList, SizeIs(6));
    // With 1.8 seconds left the music still plays at full volume, unlike in a standard battle,
    // where it drops for the last ten.
    EXPECT_EQ(AudioSystem::BGVolume(), 1);
    battle.InsBoss();
    battle.inMapEnemyPreList.back()->Hurt(99999);
    EXPECT_TRUE(Progress().isAlreadyKillBoss);
    EXPECT_FALSE(ThisRun().isKillBoss) << "the run earns it by winning";

    RunUntilLeft(0);
    EXPECT_TRUE(battle.isWin);
    EXPECT_THAT(All<EnemyUnit>(), IsEmpty());
    EXPECT_TRUE(RunUntil([] { return Open<UI_WinPanel>(); }, 15));
    EXPECT_TRUE(ThisRun().isKillBoss);
    // The boss counts as the one kill; the six enemies swept off the field by the win do not.
    EXPECT_EQ(ThisRun().killCountThisGame, 1);
}

TEST_F(BattleFlow, SurvivalKillsRiseOnTheDisplayAndReachTheRecordsWhenTheBattleIsLost) {
    Level().mapGirdSizeX = Level().mapGirdSizeY = {12, 12};
    Progress().killCount = 40;
    ThisRun().killCountThisGame = 7;
    VampireBattleManager& battle = BeginSurvival();
    const engine::Label& shown = *battle.panel->killText;
    // The band cannot be hurt, nor hurt by touching, in its first moments.
    Run(TeammateControlPre::kProtectSeconds - 2);
    battle.InsEnemyPre();
    battle.InsEnemyPre();
    Run(2.1f);
    ASSERT_THAT(battle.inMapEnemyPreList, SizeIs(2));
    EXPECT_EQ(shown.Text(), "7");

    battle.inMapEnemyPreList.front()->Hurt(99999);
    EXPECT_EQ(shown.Text(), "8");
    // Puts the enemy on top of the leader, so that it dies by contact and not by a blow.
    Place(*battle.inMapEnemyPreList.front(), PositionOf(Leader()));
    ASSERT_TRUE(RunUntil([&] { return battle.inMapEnemyPreList.empty(); }, 0.5f));
    EXPECT_EQ(shown.Text(), "9") << "a touch kills as a blow does";
    EXPECT_EQ(Progress().killCount, 40) << "the records wait for the end of the battle";

    Leader().Hurt(99);
    // Both kills are now added to what was there before: 40 becomes 42 in the lasting progress and
    // 7 becomes 9 in the run.
    EXPECT_EQ(Progress().killCount, 42);
    EXPECT_EQ(ThisRun().killCountThisGame, 9);
    Click(*Open<UI_LosePanel>()->gameOverButton);
    ASSERT_TRUE(Open<UI_GameOverPanel>());
    EXPECT_EQ(Open<UI_GameOverPanel>()->killCountText->Text(), "9");
    EXPECT_THAT(Progress().historyKillTop, Contains(9).Times(1));
}

TEST_F(BattleFlow, KillsOfTheLastLevelReachTheRankingOnceInMemoryAndOnDisk) {
    Level().lvTime = 3;
    Level().enemyCountOri = 2;
    Level().mapGirdSizeX = Level().mapGirdSizeY = {12, 12};
    Game().isInvincible = true;
    ThisRun().killCountThisGame = 50;
    // Levels are numbered from 1 without gaps, so the number of rows is also the last level, and
    // winning it leads to the end scene.
    const int lastLv = static_cast<int>(RescouresManager::GetConfig<LvConfig>()->dic.size());
    VampireBattleManager& battle = BeginSurvival({{weapon_Sword, 1}}, lastLv);
    Run(2.1f);
    ASSERT_THAT(battle.inMapEnemyPreList, SizeIs(2));
    while (!battle.inMapEnemyPreList.empty()) battle.inMapEnemyPreList.back()->Hurt(99999);
    ASSERT_TRUE(RunUntil([] { return Open<UI_WinPanel>(); }, 20));
    battle.WinLeftScene();
    FinishLoading();
    ASSERT_TRUE(EndManager::Instance);

    // The 50 kills brought along and the 2 made here must already be saved as 52 when the end
    // scene opens, before the player settles the run.
    const auto onDisk = nlohmann::json::parse(engine::ReadFile(settings.dataFolder + "/save.json"));
    EXPECT_THAT(onDisk["SaveAllGameGZ"]["historyKillTop"].get<std::vector<int>>(), Contains(52).Times(1));
    Run(24);
    Click(*EndManager::Instance->endPanel->settlementButton);
    ASSERT_TRUE(Open<UI_GameOverPanel>());
    EXPECT_EQ(Open<UI_GameOverPanel>()->killCountText->Text(), "52");
    // Settling the run must not enter the same 52 a second time.
    EXPECT_THAT(Progress().historyKillTop, Contains(52).Times(1));
}

TEST_F(BattleFlow, SurvivalMessengersAreCountedAsTheyArrive) {
    Level().mapGirdSizeX = Level().mapGirdSizeY = {30, 30};
    Level().enemyCountOri = 2;
    Level().messengerInsCoe = 1;
    Level().messengerInsMaxCount = 1;
    VampireBattleManager& battle = BeginSurvival();
    Run(2.1f);
    battle.InsEnemyPre();
    Run(2.1f);
    std::vector<std::string_view> kinds;
    for (const auto& enemy : battle.inMapEnemyPreList) kinds.emplace_back(enemy->thisGz.thisGz->thisName);
    // The limit is one messenger, yet two come: both were announced at the start, before either
    // had arrived to be counted. The third enemy is announced after their arrival, finds the limit
    // reached and is an ordinary one.
    EXPECT_THAT(kinds, ElementsAre(Messenger, Messenger, SwordWar));
}

}  // namespace
