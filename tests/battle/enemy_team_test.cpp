/*
 * Drives teams of enemies from their warnings to their end: who arrives after two seconds, how the
 * line marches and turns, and when the team leaves the battle's list. A team starts as one warning
 * node for each planned member, and the members replace the warnings unless a spot is taken. From
 * then on the head chooses the next point and the others follow through the stored points. Tests
 * either wait for that arrival, or take a team of one from the fixture, which skips the warnings.
 */
#include "battle/enemies/ins_enemy_tip_pre.h"
#include "battle/foe_fixture.h"
#include "engine/platform/frame_pacer.h"
#include "engine/time/clock.h"

using namespace engine;
using namespace testing;

namespace {

class EnemyTeam : public FoeFixture {
protected:
    // The leader cannot be hurt here, so that a team which marches into it does not decide the
    // battle in the middle of a test.
    EnemyTeam() {
        BeginStandard();
        Game().isInvincible = true;
    }

    /// Moves the warnings off the leader, so that every member arrives.
    static EnemyTeamPre& WarnClear(const EnemyGZ& kind, int count) {
        EnemyTeamPre& team = Warn(kind, count);
        for (const auto& warning : team.GetNode().Children()) warning->SetPosition({3, 3, 0});
        return team;
    }

    const EnemyGZ walker = Kind(GameData::SwordWar, GameData::EnemyAction_Nothing, 2);
};

TEST_F(EnemyTeam, SkipsAMemberWhoseSpotIsTakenAndClosesTheGap) {
    // Half as much again on the walker's speed of 2 makes the team speed of 3 that is checked
    // below.
    Standard().speedAdd = 0.5f;
    EnemyTeamPre& team = WarnClear(walker, 3);
    team.GetNode().Child(1).SetPosition(Leader().GetNode().Position());
    // Freezing a team that is still only a warning neither delays its arrival nor outlasts it:
    // nobody is there after 1.9 seconds, and the members arrive unfrozen within the next 0.2.
    team.Freeze();
    Run(1.9f);
    EXPECT_THAT(team.enemyListDic, IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return team.isSpawned; }, 0.2f));
    // The third member moves up to key 1, so the keys stay consecutive although the middle one
    // never came.
    EXPECT_THAT(team.enemyListDic, ElementsAre(Key(0), Key(1)));
    EXPECT_EQ(team.nowCount, 2);
    EXPECT_FLOAT_EQ(team.teamSpeed, 3);
    EXPECT_FALSE(team.isFreeze);
    const Vec2 head = team.nextPointV2[0];
    // The place of the missing member still lies between the two, which makes the distance 2
    // rather than 1.
    EXPECT_NEAR(glm::distance(head, team.nextPointV2[1]), 2, 1e-4);

    Run(team.girdTime);
    // Within the time of a single cell the second one has covered both and stands where the head
    // was, so the line is closed.
    EXPECT_LT(glm::distance(Vec2(team.enemyListDic.at(1)->GetNode().Position()), head), 0.25f);
}

TEST_F(EnemyTeam, ALineLongerThanTheMapStillHasItsHeadOnIt) {
    const EnemyTeamPre& team = Warn(walker, 1);
    for (const Vec2 facing : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
        // A line of 1000 fits on no map, so the room left for the head would be negative; the
        // position must still come out inside.
        const Vec2 head = team.GetEnemyTeamMapRandomPos(facing, 1000);
        EXPECT_TRUE(Rect::Around(Vec2(0), team.mapSide).Contains(head)) << head.x << ", " << head.y;
    }
}

TEST_F(EnemyTeam, EndsWithoutAKillWhenEverySpotIsTaken) {
    EnemyTeamPre& team = Warn(walker, 2);
    for (const auto& warning : team.GetNode().Children()) warning->SetPosition(Leader().GetNode().Position());
    Run(2.1f);
    EXPECT_FALSE(team.GetNode().IsActive());
    EXPECT_THAT(Standard().inMapEnemyTeamPreList, IsEmpty());
    // A team that nobody joined ends by itself, and the planned members must not be counted as
    // kills.
    EXPECT_EQ(Standard().killCountThisGame, 0);
}

TEST_F(EnemyTeam, CountsEachKillAndEndsWithItsLastMember) {
    EnemyTeamPre& team = WarnClear(walker, 3);
    Run(2.1f);
    // Kinds from the fixture have 10 health, so this kills at once.
    team.enemyListDic.at(1)->Hurt(10);
    // The points belong to the places in the line and not to the living, so a gap in the middle
    // does not shorten the path for those behind it.
    EXPECT_THAT(team.nextPointV2, SizeIs(3));

    team.Freeze();
    const Vec3 frozenAt = team.enemyListDic.at(2)->GetNode().Position();
    Run(1);
    EXPECT_EQ(team.enemyListDic.at(2)->GetNode().Position(), frozenAt);
    team.FreezeOver();
    // One frame after the thaw is enough to see movement, as the march resumes without a new wait.
    Step();
    EXPECT_NE(team.enemyListDic.at(2)->GetNode().Position(), frozenAt);

    team.enemyListDic.at(0)->Hurt(10);
    // A forced death counts like one by damage, and as this is the last member it also ends the
    // team.
    team.enemyListDic.at(2)->PushDead();
    EXPECT_EQ(Standard().killCountThisGame, 3);
    EXPECT_THAT(Standard().inMapEnemyTeamPreList, IsEmpty());
    EXPECT_FALSE(team.GetNode().IsActive());
    EXPECT_EQ(team.GetNode().ChildCount(), 0);
}

TEST_F(EnemyTeam, TurnsAtOrBeyondTheEdgeAndNeverTowardsOne) {
    EnemyTeamPre& team = *Field(walker, {2, 2}).teamPre;
    team.mapSide = {4, 3};
    // With no chance of a turn at will, the only turns left are those that the edge forces.
    team.turnCoe = 0;
    const Vec2 up{0, 1}, right{1, 0};
    // On a side of 3 a head at 2.5 still goes on, while one at 2.6 already turns. In a corner only
    // one side is open: from (-4, 3) facing up it has to be the right. From outside, as at (-6,
    // 7), the turn leads back towards the map, and a head that walks along the edge, as at (0, 3),
    // keeps its way.
    const struct {
        Vec2 head, facing, turned;
    } cases[] = {
        {{0, 2.5f}, up, up},    {{-4, 3}, up, right},   {{3.6f, 2.6f}, up, -right}, {{4, 3}, right, -up},
        {{-4, -3}, -right, up}, {{0, 3}, right, right}, {{-6, 7}, up, right},       {{9, -5}, right, up},
    };
    for (const auto& [head, facing, turned] : cases) {
        // Repeated because a turn to the wrong side that came up by chance could slip through a
        // single try.
        for (int attempt = 0; attempt < 10; ++attempt) {
            team.nextPointV2 = {head};
            team.leaderFaction = facing;
            team.SetPos();
            ASSERT_EQ(team.nextPointV2[0], head + turned) << "from " << head.x << ", " << head.y;
        }
    }
}

TEST_F(EnemyTeam, FacesTheWayItMarchesSteadilyUpToTheFastestTeam) {
    // Each step overshoots its cell a little, so that a march up or down sways from side to side by a hair: most
    // in the longest frames, and for the fastest teams. The fastest that the tables allow is a line of horsemen (1.6
    // cells a second) at difficulty 99, the most that a save holds: +0.2 to the speed share for each difficulty above
    // the first, and a level of 105 s grown by 980 s, which meets seven speed steps of +0.2 (at 40, 96, 174, 284, 438,
    // 653 and 954 s). That is 1.6 x (1 + 19.6 + 1.4) = 35.2 cells a second.
    const Vec2 right{1, 0}, up{0, 1};
    // Each march is a quarter turn from the one before, so the team is never asked to reverse. Up
    // and down expect 1, the same as left, because only a point further right turns a unit to the
    // right.
    const std::pair<Vec2, float> marches[] = {{right, GameData::V3_FuOne.x}, {up, 1}, {-right, 1}, {-up, 1}};
    // The second scale stretches every frame of the driver to the longest step that the pacer lets
    // through.
    for (const float timeScale : {1.f, FramePacer::kLongestStep / GameDriver::kFrame}) {
        Time().timeScale = timeScale;
        for (const float speed : {1.f, 2.24f, 3.1f, 16.f, 35.2f}) {
            EnemyControlPre& unit = Field(Kind(GameData::SwordWar, GameData::EnemyAction_Nothing, speed), {-7, -4});
            EnemyTeamPre& team = *unit.teamPre;
            // The member was put in by hand, so the team has to be told that it has arrived before
            // it marches.
            team.isSpawned = true;
            // Wide enough that twelve cells in each direction never meet an edge, which would turn
            // the team on its own.
            team.mapSide = {50, 50};
            team.turnCoe = 0;
            for (const auto& [way, facing] : marches) {
                team.leaderFaction = way;
                // The new direction takes effect only at the next point, so the facing is recorded
                // once the unit really moves that way.
                ASSERT_TRUE(RunUntil([&] { return glm::dot(unit.moveFaction, way) > 0.5f; }, 1));
                std::vector<float> facings;
                for (float seconds = 0; seconds < 12 * team.girdTime; seconds += Time().delta) {
                    Step();
                    facings.push_back(unit.factionTran->LocalScale().x);
                }
                EXPECT_THAT(facings, Each(facing))
                    << "speed " << speed << ", marching " << way.x << ", " << way.y << ", time scale " << timeScale;
            }
            team.UnInit();
        }
    }
}

TEST_F(EnemyTeam, StartsWithItsWholeLineOnTheMap) {
    // The start is drawn at random, hence the many tries; each team is taken down again before the
    // next.
    for (int attempt = 0; attempt < 40; ++attempt) {
        EnemyTeamPre& team = Warn(walker, 3);
        for (const auto& warning : team.GetNode().Children()) {
            ASSERT_TRUE(Rect::Around(Vec2(0), team.mapSide).Contains(warning->Position()));
        }
        team.UnInit();
    }
}

TEST_F(EnemyTeam, HoldsMessengersUpToTheLimit) {
    // Every member would become a messenger at this chance, so only the limit of 2 can explain
    // that the third is a plain walker. The fixture sets that limit to 0, which is why it is
    // raised here.
    Standard().messengerInsCoe = 1;
    Standard().messengerAlreadyCount = 0;
    Standard().messengerInsMaxCount = 2;
    EnemyTeamPre& team = WarnClear(walker, 3);
    ASSERT_TRUE(RunUntil([&] { return team.isSpawned; }, 3));
    std::vector<std::string> names;
    for (const auto& [id, unit] : team.enemyListDic) names.push_back(unit->thisGz.thisGz->thisName);
    EXPECT_THAT(names, ElementsAre(GameData::Messenger, GameData::Messenger, GameData::SwordWar));
}

TEST_F(EnemyTeam, CancelsItsWarningsWhenTornDown) {
    EnemyTeamPre& team = WarnClear(walker, 3);
    Run(1);
    team.UnInit();
    EXPECT_EQ(team.GetNode().ChildCount(), 0);
    // Runs past the two seconds at which the members would have come, so a warning that was still
    // pending would show up as a child.
    Run(2);
    EXPECT_EQ(team.GetNode().ChildCount(), 0);
}

TEST_F(EnemyTeam, BringsNobodyOnceTheBattleIsDecided) {
    WarnClear(walker, 2);
    // Set while the warnings are showing, so the decision falls between the announcement and the
    // arrival.
    Standard().isLose = true;
    Run(2.1f);
    EXPECT_THAT(All<EnemyControlPre>(), IsEmpty());
    EXPECT_THAT(All<InsEnemyTipPre>(), IsEmpty());
}

}  // namespace
