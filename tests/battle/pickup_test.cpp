/*
 * Drops or flies single pickups into a running battle and checks who takes them, what they do, how
 * long they last and how they move. The tests share the battle that a Begin call starts, so run
 * and level settings such as hardLv or the drop weights are set before that call. After it they
 * edit heroes and buff times directly, then advance the clock with Step or Run and read the state
 * back. Take covers the commonest path, a drop right where the leader stands.
 */
#include "battle/battle_fixture.h"
#include "battle/enemies/enemy_control_pre_vampire.h"
#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/pickups/fall_prop_pre.h"
#include "battle/pickups/fly_prop_pre.h"
#include "battle/projectiles/boom_pre.h"
#include "battle/spawn/instance_manager.h"

using namespace GameData;
using namespace testing;
using engine::Vec2;

namespace {

class Pickups : public BattleFixture {
protected:
    // Drops at the leader's own position, so no walking is involved and the two steps are enough
    // for the effect to show.
    void Take(const PropConfigGZ& row) {
        Drop(row, PositionOf(Leader()));
        Step(2);
    }
};

TEST_F(Pickups, AnyHeroTakesACoinWhichHealsTheLeaderAndPaysByDifficulty) {
    ThisRun().hardLv = 3;
    BeginStandard({{weapon_Sword, 2}, {weapon_Bow, 1}});
    PropConfigGZ coin = Pickup(SilverCoin);
    // The fraction is cut off before difficulty multiplies: 2.9 becomes 2, and 2 times hardLv 3
    // pays 6. Multiplying first would give 8.
    coin.value = 2.9f;
    Leader().hp = 10;
    // The leader is moved away from the drop at the origin, so another hero has to take it, yet
    // the healing from 10 to 11 still goes to the leader.
    Place(Leader(), {3, 2});
    Drop(coin, {0, 0});
    Step(2);
    EXPECT_EQ(Battle().money, 6);
    EXPECT_EQ(Leader().hp, 11);
    EXPECT_THAT(All<FallPropPre>(), IsEmpty());
}

TEST_F(Pickups, EachKindTakesItsEffect) {
    VampireBattleManager& battle = BeginSurvival({{weapon_Sword, 1}, {weapon_Bow, 1}});
    battle.InsBoss();
    const EnemyUnit& boss = *battle.inMapEnemyPreList.back();
    // Keeps the boss well away from the leader, at whose feet the pickups land.
    Place(boss, {-4, -3});
    // Wounds the second hero, not the leader, so that Reply is seen to reach the others: 1 plus 10
    // gives 11.
    battle.teammateList[1]->hp = 1;
    // All rows run in one battle, so effects pile up. The chest comes last because it litters the
    // map with more than 25 drops, which the later rows would have to share.
    const std::pair<std::string_view, std::function<bool()>> effects[] = {
        {Shield, [&] { return Leader().shieldHp == 3; }},
        {Freeze, [&] { return boss.isFreeze; }},
        {Bomb, [&] { return All<PropBoomPre>().size() == 1; }},
        {Reply, [&] { return battle.teammateList[1]->hp == 11; }},
        {AddAtt, [&] { return battle.isAttUpIng; }},
        {ExpBook, [&] { return Leader().exp == 1; }},
        {Magnet, [&] { return battle.isMagnetIng; }},
        {Chest, [&] { return All<FallPropPre>().size() > 25; }},
    };
    for (const auto& [name, hasHappened] : effects) {
        // Checked before the take as well, so an effect left over from an earlier row cannot pass
        // for this one.
        EXPECT_FALSE(hasHappened()) << name;
        Take(Pickup(name));
        EXPECT_TRUE(hasHappened()) << name;
    }
}

TEST_F(Pickups, BuffsRunOutAndASecondOneStartsAfresh) {
    VampireBattleManager& battle = BeginSurvival();
    Game().isInvincible = true;
    battle.InsBoss();
    const EnemyUnit& boss = *battle.inMapEnemyPreList.back();
    battle.FreezeEnemy();
    battle.AddAtt();
    battle.AddMagnet();
    Run(2.9f);
    EXPECT_TRUE(boss.isFreeze);
    // Renews only the magnet, 2.9 s in. At 5.1 s freeze and attack have ended while the magnet is
    // still on. At 8 s, 5.1 s after its renewal, it is off too, so the second call restarts the
    // time and does not add to it.
    battle.AddMagnet();
    Run(2.2f);
    EXPECT_FALSE(boss.isFreeze || battle.isAttUpIng);
    EXPECT_TRUE(battle.isMagnetIng);
    Run(2.9f);
    EXPECT_FALSE(battle.isMagnetIng);
}

TEST_F(Pickups, ABookForAHeroAtTheTopTurnsIntoCoins) {
    ThisRun().hardLv = 2;
    BeginStandard({{weapon_Sword, 6}});
    Take(Pickup(ExpBook));
    // The level 6 hero gains nothing from the book, and at hardLv 2 the coins come to 40.
    EXPECT_EQ(Battle().money, 40);
    EXPECT_EQ(Marching(), (Band{{weapon_Sword, 6}}));
}

TEST_F(Pickups, TablesWithoutAnyWeightDropNothing) {
    // With every weight at zero there is nothing to pick, and each of the three sources below has
    // to cope with that: a killed dummy, a chest and the flying spawner.
    Level().fallPropCoeArray.assign(pickupNames.size(), 0);
    // Fixes the dummy count at one, so at(0) below has something to hit.
    Level().enemyDummyCount = {1, 1};
    BattleSceneManager& battle = BeginStandard();
    All<EnemyDummyPre>().at(0)->Hurt(9999);
    battle.ChestFallCoin();
    battle.InsFlyProp();
    EXPECT_THAT(All<PropPre>(), IsEmpty());
    EXPECT_THAT(battle.flyPropList, IsEmpty());
}

TEST_F(Pickups, ADroppedOneFadesAwayInTenSecondsAndIgnoresTheMagnet) {
    BeginStandard();
    const FallPropPre& shield = Drop(Pickup(Shield), {3, 2});
    Battle().AddMagnet();
    Run(0.5f);
    // Only the height has changed, by 0.1; x is still 3, so the magnet has not drawn the shield
    // anywhere.
    EXPECT_THAT(PositionOf(shield), IsAt(3, 2.1f));
    Run(7);
    // 7.5 of 10 seconds have passed, which leaves a quarter of the opacity.
    EXPECT_NEAR(shield.sp->color.a, 0.25f, 0.01f);
    Run(2.4f);
    // At 9.9 s it is still open; 0.2 s later, at 10.1 s, it is gone.
    EXPECT_TRUE(shield.isOpen);
    Run(0.2f);
    EXPECT_THAT(All<FallPropPre>(), IsEmpty());
}

TEST_F(Pickups, APulledCoinSpeedsUpAndFliesToWhoeverLeadsNow) {
    Level().mapGirdSizeX = {9, 9};
    BeginStandard({{weapon_Sword, 2}});
    Place(Leader(), {8, 0});
    const FallPropPre& coin = Drop(Pickup(CopperCoin), {3.5f, 0});
    Run(0.5f);
    EXPECT_THAT(PositionOf(coin), IsAt(3.5f, 0));

    // The magnet lasts 0.2 s, but the coin flies on for much longer: once caught, it no longer
    // needs the buff.
    Battle().magnetBuffTime = 0.2f;
    Battle().AddMagnet();
    Leader().Hurt(999);
    Run(1);
    // The first second covers 1.5 units, from 3.5 to 5; the next half second covers another 1.5,
    // so the average speed has doubled.
    EXPECT_THAT(PositionOf(coin), IsAt(5, 0));
    Run(0.5f);
    EXPECT_NEAR(PositionOf(coin).x, 6.5f, 0.05f);

    // After the first blow of 999 the coin still had a leader to fly to. After this one it has
    // none and stays where it is.
    Leader().Hurt(999);
    const Vec2 rest = PositionOf(coin);
    Run(1);
    EXPECT_EQ(PositionOf(coin), rest);
}

TEST_F(Pickups, FlyingOnesComeByTheClockCrossTheMapAndLeave) {
    Level().insFlyPropInterval = {1, 1};
    BeginStandard();
    // Outside the lanes checked below, which stay within 3 across and 2 up or down, so the leader
    // does not take a passing prop.
    Place(Leader(), {4, 3});
    for (std::size_t count = 1; count <= 8; ++count) {
        ASSERT_TRUE(RunUntil([=] { return Battle().flyPropList.size() == count; }, 1.1f));
        const FlyPropPre& prop = *Battle().flyPropList.back();
        // Undoes the distance from the entry edge to the centre line, 8 along x or 7 along y. A
        // prop moving by (1, 0) starts near x = -8, so the sum has x near 0 and y is its lane.
        const Vec2 entry = PositionOf(prop) + prop.moveFaction * Vec2(8, 7);
        EXPECT_NEAR(glm::dot(entry, prop.moveFaction), 0, 0.05f);
        EXPECT_TRUE(std::abs(entry.x) <= 3 && std::abs(entry.y) <= 2);
    }
    const FlyPropPre* first = Battle().flyPropList.front();
    // The pointer is still followed after isOpen turns false, so closing a prop must leave its
    // object alive.
    ASSERT_TRUE(RunUntil([=] { return !first->isOpen; }, 15));
    EXPECT_GT(glm::dot(PositionOf(*first), first->moveFaction), 12);
    EXPECT_THAT(Battle().flyPropList, Not(Contains(first)));
}

TEST_F(Pickups, AFlyingOneCountsTowardsItsAwardButAFlyingCoinPaysNothing) {
    BeginStandard();
    for (const auto name : {GoldCoin, Shield}) InstanceManager::InsFlyProp({0, 0, 0}, {1, 0}, Pickup(name));
    Step(2);
    EXPECT_EQ(Battle().eatFlyPropCount, 2);
    EXPECT_EQ(Battle().money, 0);
    EXPECT_TRUE(Battle().isHasShield);
}

}  // namespace
