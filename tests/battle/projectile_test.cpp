/*
 * Fires hero and enemy shots at enemies or heroes placed at chosen points and compares the health
 * lost, the blasts left behind and the damage numbers shown. The constructor starts a standard
 * battle that all helpers rely on. DamageAt is the main path: it fields one enemy per point,
 * launches the attack, waits until no strike is left, then reads the losses in the order of the
 * points and clears the enemies away.
 */
#include "battle/foe_fixture.h"
#include "battle/projectiles/boom_pre.h"
#include "battle/projectiles/enemy_bullet_pre.h"
#include "battle/projectiles/teammate_bullet_pre.h"
#include "battle/spawn/canva_manager.h"
#include "battle/spawn/instance_manager.h"
#include "data/resources/rescoures_manager.h"
#include "engine/ui/label.h"

using namespace engine;
using namespace testing;
using namespace GameData;

namespace {

template <class Table>
const BulletConfigGZ& Row(std::string_view kind) {
    // Returns a reference into the loaded table; at() throws for a kind that has no row there.
    return RescouresManager::GetConfig<Table>()->dic.at(kind);
}

class Projectile : public FoeFixture {
protected:
    /// Of an enemy's middle over its feet.
    static constexpr Vec3 kChest{0, 0.36f, 0};

    Projectile() { BeginStandard(); }

    /// Shoots between two points on the ground, at the height of a chest, for 2 damage.
    static void Fire(std::string_view kind, Vec2 from, Vec2 to, int lv = 1) {
        InstanceManager::InsBulletPreTeammate(Row<BulletConfig>(kind), Standard().bulletArea, false,
                                              Vec3(to, 0) + kChest, Vec3(from, 0) + kChest, lv, 2, 0);
    }
    static void FireAtHeroes(std::string_view kind, Vec2 from, Vec2 to) {
        InstanceManager::InsBulletPreEnemy(Row<EnemyBulletConfig>(kind), Standard().bulletArea, Vec3(to, 0) + kChest,
                                           Vec3(from, 0) + kChest, 2, 0);
    }
    /// The health that enemies at these points lose to `attack`.
    std::vector<int> DamageAt(const std::vector<Vec2>& points, const std::function<void()>& attack) {
        std::vector<EnemyControlPre*> units;
        for (const Vec2 point : points) units.push_back(&Field(Kind(), point));
        attack();
        // A strike may live for several frames and hit late, so health is read only after the last
        // one has gone.
        EXPECT_TRUE(RunUntil([] { return All<StrikePre>().empty(); }, 8));
        std::vector<int> damage;
        for (EnemyControlPre* unit : units) {
            damage.push_back(unit->hpMax - unit->hp);
            // Removes the enemy's team, so the next call in the same battle starts without
            // leftover targets that could stop or absorb a shot.
            unit->teamPre->UnInit();
        }
        return damage;
    }
    static std::vector<Label*> Numbers() { return Standard().ui_battleValueTran->GetAllInTree<Label>(); }
};

TEST_F(Projectile, EachMissileHurtsWhomItShould) {
    // The shot flies from x = -4 and aims at x = 2; enemies stand at -2, -0.5, 2 and 3. The bow
    // pierces all up to its aim but not the one beyond, blot and wand stop at the first, and the
    // fan passes over the first two and hurts those at and just past its aim.
    const struct {
        std::string_view kind;
        std::vector<int> damage;
    } cases[] = {
        {weapon_Bow, {2, 2, 2, 0}},
        {weapon_Blot, {2, 0, 0, 0}},
        {weapon_Wand, {2, 0, 0, 0}},
        {weapon_Fan, {0, 0, 2, 2}},
    };
    for (const auto& [kind, damage] : cases) {
        EXPECT_EQ(DamageAt({{-2, 2}, {-0.5f, 2}, {2, 2}, {3, 2}}, [&] { Fire(kind, {-4, 2}, {2, 2}); }), damage)
            << kind;
    }
}

TEST_F(Projectile, ASwingReachesAsFarAsItsHeroAndEachHasItsOwnWidth) {
    // Aslant is about 47 degrees off the swing's direction and beside about 113 degrees, both at
    // roughly 0.8 of the range, so a miss there comes from the width and not the reach. Nobody is
    // hurt from behind.
    const struct {
        std::string_view kind;
        int aslant;
        int beside;
    } cases[] = {{weapon_Spear, 0, 0}, {weapon_Sword, 2, 0}, {weapon_Axe, 2, 0}, {weapon_Knife, 2, 2}};
    const Vec2 from{-2, 2};
    for (const auto& [kind, aslant, beside] : cases) {
        const float range = RescouresManager::GetConfig<TeammateConfig>()->dic.at(kind).at(1).attDistance;
        // The first two points bracket the reach: 0.2 past attDistance is still hit, 0.4 past it
        // is not.
        const std::vector points{from + Vec2(range + 0.2f, 0), from + Vec2(range + 0.4f, 0),
                                 from + Vec2(0.55f, 0.6f) * range, from + Vec2(-0.3f, 0.72f) * range,
                                 from + Vec2(-range, 0)};
        EXPECT_THAT(DamageAt(points, [&] { Fire(kind, from, from + Vec2(1, 0)); }),
                    ElementsAre(2, 0, aslant, beside, 0))
            << kind;
    }
}

TEST_F(Projectile, AHerosSwingLandsOnWhatTheHeroHasFoundOnAnySide) {
    for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        EnemyGZ sturdy = Kind();
        // Enough health to survive the blow, so the exact loss can be read afterwards.
        sturdy.hpMax = 1000;
        EnemyControlPre& unit = Field(sturdy, side * (Leader().attDis + 1));
        // Removes the wait for the cooldown, so the hero strikes as soon as it finds the enemy.
        Leader().isAttCdReady = true;
        // The enemy starts one unit out of range and is pushed 0.01 closer each step, until the
        // hero's first swing appears. The 200 steps cover 2 units, enough to bring it well within
        // range, and the limit keeps the loop from running forever if no swing comes.
        for (int frame = 0; frame < 200 && All<TeammateBulletPre>().empty(); ++frame) {
            unit.GetNode().Translate(Vec3(side * -0.01f, 0));
            Step();
        }
        Run(0.5f);
        // Exactly one attack's worth is lost, so the swing both reaches the enemy at the very edge
        // of its range and does not hit it twice.
        EXPECT_EQ(unit.hp, 1000 - Leader().att) << side.x << ", " << side.y;
        unit.teamPre->UnInit();
    }
}

TEST_F(Projectile, AFlightOfNoLengthEndsAtOnce) {
    // Start and aim are the same point, so there is no direction to fly in. The shot must end
    // inside the spawning call itself: no step is run before the checks. Wand and fan still leave
    // one blast on each side, the bow none.
    const struct {
        std::string_view kind;
        std::size_t heroBlasts;
        std::size_t enemyBlasts;
    } cases[] = {{weapon_Bow, 0, 0}, {weapon_Wand, 1, 1}, {weapon_Fan, 1, 1}};
    for (const auto& [kind, heroBlasts, enemyBlasts] : cases) {
        Fire(kind, {2, 2}, {2, 2});
        FireAtHeroes(kind, {2, 2}, {2, 2});
        EXPECT_THAT(All<BulletPre>(), IsEmpty()) << kind;
        EXPECT_THAT(All<TeammateBoomPre>(), SizeIs(heroBlasts)) << kind;
        EXPECT_THAT(All<EnemyBoomPre>(), SizeIs(enemyBlasts)) << kind;
        // Lets the blasts run out, since the next row counts them from zero.
        Run(1);
    }
}

TEST_F(Projectile, AnEnemysShotHurtsAHeroOnceOrFliesOnToTheBorder) {
    Run(3.1f);
    for (const std::string_view kind : weaponKinds) {
        const int hp = Leader().hp;
        FireAtHeroes(kind, {1.2f, 0}, {0.9f, 0});
        EXPECT_TRUE(RunUntil([] { return All<StrikePre>().empty(); }, 1.5f)) << kind;
        // A loss of exactly 2 shows that neither the shot nor a blast that follows it hurts the
        // hero a second time.
        EXPECT_EQ(Leader().hp, hp - 2) << kind;
    }
    // Nobody stands in this lane. The aim point only gives the direction: the shot passes x = 1
    // and bursts beyond the map's edge.
    FireAtHeroes(weapon_Wand, {0, 2}, {1, 2});
    ASSERT_TRUE(RunUntil([] { return All<EnemyBulletPre>().empty(); }, 10));
    ASSERT_THAT(All<EnemyBoomPre>(), SizeIs(1));
    EXPECT_GT(All<EnemyBoomPre>()[0]->GetNode().Position().x, Standard().mapSize.x);
}

TEST_F(Projectile, TheBombHurtsWithoutNumbers) {
    Standard().bombValue = 7;
    const auto bomb = [] { InstanceManager::InsPropBoomPre({2, 2, 0}, Standard().bulletArea); };
    // The bomb lies at (2, 2). The enemies 1 and about 1.4 away lose the full bombValue, the one 5
    // away loses nothing.
    EXPECT_THAT(DamageAt({{1, 2}, {3, 1}, {-3, 2}}, bomb), ElementsAre(7, 7, 0));
    EXPECT_THAT(Numbers(), IsEmpty());
}

TEST_F(Projectile, ANumberRisesOverTheEnemyThatABlowHasKilled) {
    // One point of health against a blow of 2: the number still reads -2, the whole damage and not
    // just the health that was left, and it outlives its enemy.
    Field(Kind(), {2, 2}).hp = 1;
    Fire(weapon_Sword, {1, 2}, {2, 2}, 2);
    ASSERT_TRUE(RunUntil([] { return !Numbers().empty(); }, 0.1f));
    const Label& label = *Numbers()[0];
    // The label hangs below the node that is scaled and moved, so size and height are read from
    // the parent.
    const Node& number = *label.GetNode().Parent();
    EXPECT_EQ(label.Text(), "-2");
    // The colour follows the level given to Fire, here 2.
    EXPECT_EQ(label.color, CanvaManager::Instance->lvColorDic.at(2));
    EXPECT_FLOAT_EQ(number.LocalScale().x, 1.4f);
    EXPECT_FLOAT_EQ(number.Position().x, 2);
    EXPECT_NEAR(number.Position().y, 2.8f, 0.05f);
    Run(0.45f);
    // It climbs by about half a unit, from 2.8 to 3.3, and is gone within the next 0.1 s.
    EXPECT_NEAR(number.Position().y, 3.3f, 0.01f);
    Run(0.1f);
    EXPECT_THAT(Numbers(), IsEmpty());
}

}  // namespace
