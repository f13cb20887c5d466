/*
 * Checks single enemies on a field that the fixture has emptied: when they act, where they face,
 * how they are hurt, healed, frozen and reused, and what their death counts for. The first group
 * uses members of standard teams that stand still, with the figures of the fixture's kinds: 10
 * health, 3 damage and an action every 2 seconds. The second group uses the survival battle, where
 * each enemy walks at the leader without a team. Dead enemies go back to a pool, so several tests
 * look at an object after its death or in its second life.
 */
#include "battle/effects/dis_effect_pre.h"
#include "battle/effects/partical_effpre.h"
#include "battle/enemies/enemy_control_pre_vampire.h"
#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/enemies/ins_enemy_tip_pre.h"
#include "battle/foe_fixture.h"
#include "battle/pickups/fall_prop_pre.h"
#include "battle/projectiles/enemy_bullet_pre.h"
#include "battle/projectiles/enemy_trap_pre.h"
#include "battle/spawn/instance_manager.h"

using namespace engine;
using namespace testing;
using namespace GameData;

namespace {

class Enemy : public FoeFixture {
protected:
    Enemy() { BeginStandard(); }
};

TEST_F(Enemy, ActsAtItsRampedIntervalButNoMoreThanOnceASecond) {
    Standard().lv = 50;
    Standard().enemyAttIntervalSub = 0.2f;
    // All three kinds start from 2 seconds. A cut of 0.2 leaves the trapper 2 x 0.8 = 1.6, while
    // the ballista comes out half as long again, 2.4, at this level. A cut of 0.7 would leave the
    // drummer 0.6, which is raised to 1.
    EXPECT_FLOAT_EQ(Field(Kind(Ballista, EnemyAction_Shoot), {2, 2}).actionCd, 2.4f);
    EXPECT_FLOAT_EQ(Field(Kind(Traper, EnemyAction_Trap), {2, 2}).actionCd, 1.6f);
    Standard().enemyAttIntervalSub = 0.7f;
    EXPECT_FLOAT_EQ(Field(Kind(DrummerSolider, EnemyAction_Reply), {2, 2}).actionCd, 1);
}

TEST_F(Enemy, AnnouncesItsVolleyForASecondAndShootsAlongItsMarch) {
    Standard().lv = 0;
    EnemyControlPre& cart = Field(Kind(Ballista, EnemyAction_Shoot), {-2, 2});
    // The volley is due after 2 seconds and the warning fills the last of them, so it is off at
    // 0.9 and on at 1.1.
    Run(0.9f);
    EXPECT_FALSE(cart.attTipsGo->IsActive());
    Run(0.2f);
    EXPECT_TRUE(cart.attTipsGo->IsActive());
    EXPECT_EQ(cart.model->factionSignSpr->color, colors::red);

    cart.Freeze();
    // Frozen time does not count: the clock stands at 1.1 throughout, reaches 1.9 after the next
    // 0.8 seconds with nothing fired, and passes 2 in the last 0.2.
    Run(2);
    cart.FreezeOver();
    Run(0.8f);
    EXPECT_THAT(All<EnemyBulletPre>(), IsEmpty());
    Run(0.2f);
    std::vector<float> headings;
    // A bolt's picture points up at rotation 0, so 90 is added to get its heading. The cart faces
    // right, which is 0, and the other two bolts spread by 22.5 to each side.
    for (const auto* bolt : All<EnemyBulletPre>()) headings.push_back(bolt->GetNode().LocalRotation() + 90);
    EXPECT_THAT(headings, Pointwise(FloatNear(0.01f), {0.f, -22.5f, 22.5f}));
    EXPECT_FALSE(cart.attTipsGo->IsActive());
}

TEST_F(Enemy, FacesRightOnlyForAPointRightOfTheLastOneWhereverItHasDrifted) {
    const float right = V3_FuOne.x, left = 1;
    EnemyControlPre& unit = Field(Kind(SwordWar, EnemyAction_Nothing, 2), {2, 2});
    const float x = 2;
    // A unit overshoots its points, to either side of a march up or down.
    const struct {
        // drift is how far the unit stands from its last point, offset how far the next point is
        // from that last point. With 0.6 and 0.3 the unit is at 2.6 and the next point at 2.3:
        // left of the unit, yet right of the last point, so it faces right. A comparison with the
        // unit's own position would turn it the wrong way.
        float drift, offset, faced;
    } cases[] = {
        {0, 1, right},   {0, -1, left},    {0, 0.01f, right},   {0, 0, left},
        {0.6f, 0, left}, {-0.6f, 0, left}, {0.6f, 0.3f, right}, {-0.6f, -0.3f, left},
    };
    for (const auto& [drift, offset, faced] : cases) {
        // To the last point from the side that faces the other way.
        unit.SetTargetPos({faced == right ? x + 1 : x - 1, 2, 0});
        unit.SetTargetPos({x, 2, 0});
        ASSERT_EQ(unit.factionTran->LocalScale().x, faced == right ? left : right);
        unit.GetNode().SetPosition({x + drift, 2, 0});
        unit.SetTargetPos({x + offset, 3, 0});
        EXPECT_EQ(unit.factionTran->LocalScale().x, faced) << drift << " off the last point, the next " << offset;
    }
    unit.SetTargetPos({-1, 2, 0});
    unit.SetTargetPos({1, 2, 0});
    ASSERT_EQ(unit.factionTran->LocalScale().x, right);
    unit.SetTargetPos({0, 2, 0});
    EXPECT_EQ(unit.factionTran->LocalScale().x, right) << "a point at x 0 turns nobody";
}

TEST_F(Enemy, StartsAsANewOneWhenItIsReused) {
    const EnemyGZ trapper = Kind(Traper, EnemyAction_Trap);
    Standard().maxTrapCount = 9;
    EnemyControlPre& unit = Field(trapper, {2, 2});
    // Stops at the moment when the action is due, so that the unit goes into the pool with a ready
    // action, a red body and a freeze, all of which its next life must not inherit.
    ASSERT_TRUE(RunUntil([&] { return unit.isActionCdReady; }, 3));
    unit.Hurt(1);
    unit.Freeze();
    unit.Reply(0);
    unit.teamPre->UnInit();

    // The pool may hand out another unit first. Those are put back until the very same object
    // returns, because only that one could carry something over.
    EnemyControlPre* reused = nullptr;
    while ((reused = &Field(trapper, {2, 2})) != &unit) reused->teamPre->UnInit();
    EXPECT_EQ(unit.redColorTime, 0);
    EXPECT_FALSE(unit.isFreeze);
    // No effect of the first life may still hang from the unit, or it would reappear with the new
    // one.
    EXPECT_THAT(All<ParticalEffpre>(),
                Each(Property(&Component::GetNode, Property(&Node::Parent, Ne(&unit.GetNode())))));
    // The interval starts anew: after 1.5 of its 2 seconds the warning shows, but no trap is laid
    // yet.
    Run(1.5f);
    EXPECT_THAT(All<EnemyTrapPre>(), IsEmpty());
    EXPECT_TRUE(unit.attTipsGo->IsActive());
}

TEST_F(Enemy, LaysTrapsUpToTheLimitAndAgainOnceOneIsSprung) {
    Standard().maxTrapCount = 1;
    EnemyControlPre& trapper = Field(Kind(Traper, EnemyAction_Trap), {1, 1});
    // Long enough for two intervals of 2 seconds, so the single trap is due to the limit and not
    // to the time.
    Run(4.5f);
    ASSERT_THAT(All<EnemyTrapPre>(), SizeIs(1));

    trapper.GetNode().SetPosition({-2, 2, 0});
    const int hp = Leader().hp;
    // Moves the trap under the leader instead of the leader onto the trap, which keeps the leader
    // where it began.
    All<EnemyTrapPre>()[0]->GetNode().SetPosition(Leader().GetNode().Position() + Vec3(0, 0.2f, 0));
    Run(0.1f);
    EXPECT_EQ(Leader().hp, hp - 3);
    EXPECT_THAT(All<EnemyTrapPre>(), IsEmpty());
    Run(2);
    // The sprung trap must have left the list, since a stale entry would keep the limit of 1
    // filled for good.
    EXPECT_THAT(Standard().trapList, SizeIs(1));
}

TEST_F(Enemy, HealsThoseWithinItsRange) {
    // The healer reaches 1.5: one unit away is healed, three units away is not. The healed one
    // goes from 1 back to 10 and no further than its maximum.
    Field(Kind(DrummerSolider, EnemyAction_Reply), {2, 2});
    EnemyControlPre& near = Field(Kind(), {1, 2});
    EnemyControlPre& far = Field(Kind(), {-1, 2});
    near.Hurt(9);
    far.Hurt(9);
    Run(2.2f);
    EXPECT_EQ(near.hp, 10);
    EXPECT_EQ(near.hpBar->fillAmount, 1);
    EXPECT_EQ(far.hp, 1);
}

TEST_F(Enemy, FlashesAndThenFadesWithItsHealthEvenWhenFrozen) {
    EnemyControlPre& unit = Field(Kind(), {2, 2});
    unit.Freeze();
    unit.Hurt(3);
    EXPECT_EQ(unit.bodySpr.back()->color, colors::red);
    EXPECT_TRUE(unit.hurtEffGo->IsActive());
    Run(0.3f);
    // With 7 of 10 health left the bar shows 0.7 while the body keeps an opacity of 0.85, so it
    // stays easy to see. The flash has to end although the unit is frozen.
    EXPECT_EQ(unit.bodySpr.back()->color, colors::white.WithAlpha(0.85f));
    EXPECT_FLOAT_EQ(unit.hpBar->fillAmount, 0.7f);
    EXPECT_FALSE(unit.hurtEffGo->IsActive());
}

TEST_F(Enemy, DiesOnceAndDropsTheFirstBookOnlyWhenKilledByDamage) {
    // The leader takes no harm from touches during about its first 3 seconds, so the test waits
    // them out.
    Run(3.1f);
    const int hp = Leader().hp;
    Standard().hasRecordPoint = 0;
    Field(Kind(), Leader().GetNode().Position());
    Run(0.1f);
    EXPECT_EQ(Leader().hp, hp - 3);
    EXPECT_EQ(Standard().killCountThisGame, 1);
    EXPECT_EQ(Standard().hasRecordPoint, 1);
    // A death by touch counts for the game and the record points, but not for the level, and it
    // leaves no book.
    EXPECT_EQ(Standard().killCountThisLv, 0);
    EXPECT_THAT(All<FallPropPre>(), IsEmpty());

    EnemyControlPre& first = Field(Kind(), {2, 2});
    first.Hurt(10);
    // The unit is already dead. Neither the second hit nor the forced death may count or drop
    // anything again; the reference still holds because the unit is only back in its pool.
    first.Hurt(10);
    first.PushDead();
    EXPECT_EQ(Standard().killCountThisGame, 2);
    EXPECT_EQ(Standard().killCountThisLv, 1);
    Field(Kind(Messenger), {2, 2}).Hurt(10);
    ASSERT_THAT(All<FallPropPre>(), SizeIs(2));
    for (const auto* drop : All<FallPropPre>()) EXPECT_EQ(drop->thisGz, &Standard().FallHero());

    // One for each of the three deaths, the one by touch included.
    EXPECT_THAT(All<DisEffectPre>(), SizeIs(3));
    Run(1);
    EXPECT_THAT(All<DisEffectPre>(), IsEmpty());
}

TEST_F(Enemy, ADummyHurtsOnTouchAlwaysDropsAndComesBackClean) {
    Run(3.1f);
    const int hp = Leader().hp;
    EnemyDummyPre& dummy = *InstanceManager::InsEnemyDummyPre(
        Kind(Dummy), Leader().GetNode().Position() + Vec3(0, 0.3f, 0), Standard().enemyDummyTran);
    Run(0.1f);
    EXPECT_EQ(Leader().hp, hp - 3);
    // Unlike a marching enemy, the dummy survives the touch with its health untouched.
    EXPECT_EQ(dummy.hp, 10);

    dummy.Hurt(4);
    // 4 and 6 make up its 10 health. It drops a book but adds nothing to the kills, and it returns
    // to the pool without the red of the last hit.
    dummy.Hurt(6);
    EXPECT_THAT(All<FallPropPre>(), SizeIs(1));
    EXPECT_EQ(Standard().killCountThisGame, 0);
    EXPECT_EQ(dummy.bodySpr.back()->color, colors::white);
    EXPECT_EQ(dummy.attPoint->ChildCount(), 0);
}

// Enemies of the survival battle, which have no team and head straight for the leader.
class Chaser : public FoeFixture {
protected:
    Chaser() { BeginSurvival(); }

    // Also enters the enemy in the battle's list, from which its death has to remove it again.
    EnemyControlPreVampire& Chase(std::string_view name, Vec3 offset) {
        return *Survival().inMapEnemyPreList.emplace_back(InstanceManager::InsEnemyControlVampire(
            Kind(name, EnemyAction_Nothing, 1), Leader().GetNode().Position() + offset, Survival().enemyArea));
    }
};

TEST_F(Chaser, WalksAtTheLeaderAtTheSpeedOfItsSpawning) {
    Survival().speedAdd = 0.5f;
    EnemyControlPreVampire& unit = Chase(SwordWar, {-4, 3, 0});
    // The speed is fixed at spawning: 1 x 1.5 brings the distance of 5 down to 3.5 in one second.
    // If this later change counted, the speed would be 4 and only 1 would be left.
    Survival().speedAdd = 3;
    Run(1);
    EXPECT_NEAR(glm::distance(unit.GetNode().Position(), Leader().GetNode().Position()), 3.5f, 0.06f);
    EXPECT_EQ(unit.factionTran->LocalScale(), V3_FuOne);

    unit.Freeze();
    const Vec3 frozenAt = unit.GetNode().Position();
    Run(0.5f);
    EXPECT_EQ(unit.GetNode().Position(), frozenAt);
}

TEST_F(Chaser, OnlyTheBossSurvivesATouchAndEveryDeathCountsForTheRun) {
    Run(3.1f);
    const int hp = Leader().hp;
    Chase(SwordWar, {0.1f, 0, 0});
    EnemyControlPreVampire& boss = Chase(Boss, {0.1f, 0, 0});
    Run(0.2f);
    // Both touch, 3 each. The soldier dies of it and the boss stays.
    EXPECT_EQ(Leader().hp, hp - 6);
    EXPECT_THAT(All<EnemyControlPreVampire>(), ElementsAre(&boss));
    EXPECT_EQ(Survival().killCountThisGame, 1);
    // The boss stops exactly on the leader: at speed 1 it covers the 0.1 in half of this run, and
    // must not overshoot and tremble around the spot.
    EXPECT_EQ(boss.GetNode().Position(), Leader().GetNode().Position());

    boss.Hurt(5);
    EXPECT_TRUE(boss.bossHpGo->IsActive());
    EXPECT_EQ(boss.bossHpBar->fillAmount, 0.5f);
    boss.Hurt(5);
    EXPECT_TRUE(Survival().isKillBoss);
    EXPECT_THAT(Survival().inMapEnemyPreList, IsEmpty());
    EXPECT_EQ(Survival().killCountThisGame, 2);
}

TEST_F(Chaser, NoWarningOutlastsABattleThatIsLeft) {
    Survival().InsEnemyPre();
    ASSERT_THAT(All<InsEnemyTipPre>(), SizeIs(1));
    // The battle is left while the warning is still waiting for its enemy.
    Survival().UnInit();
    EXPECT_THAT(All<InsEnemyTipPre>(), IsEmpty());
}

}  // namespace
