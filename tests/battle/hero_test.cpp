/*
 * Checks the heroes of a band in running battles: their figures, changes of level, shields,
 * burning, attacks, marching and looks. A hero that is beaten gives way to a successor one level
 * lower, which may be the very same pooled object, so many tests make sure that nothing of the old
 * life remains. The leader follows the stick and the others follow the hero in front, in the order
 * of the battle's list. The last tests look at the models alone, without a battle.
 */
#include "battle/battle_fixture.h"
#include "battle/enemies/enemy_control_pre_vampire.h"
#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/heroes/teammate_model_pre.h"
#include "battle/heroes/teammate_move.h"
#include "battle/map/map_pre.h"
#include "battle/projectiles/teammate_bullet_pre.h"
#include "battle/spawn/instance_manager.h"
#include "battle/spawn/record_factories.h"
#include "battle/spawn/spawn_keys.h"
#include "data/resources/rescoures_manager.h"
#include "driver/layout_audit.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/tile_layer.h"
#include "engine/input/input.h"
#include "framework/pool/pool_system.h"

using namespace GameData;
using namespace testing;
using engine::Vec2;

namespace {

class Hero : public BattleFixture {
protected:
    // A dummy that neither dies nor hurts, so that its lost health shows what hit it. It takes its
    // figures from the live battle, which therefore must have begun.
    static EnemyDummyPre& Target(Vec2 at) {
        EnemyGZ gz = InstanceManager::InsEnemyDummyGZ(Battle().thisLvGz);
        gz.hpMax = 1000;
        gz.touchAtt = 0;
        return *InstanceManager::InsEnemyDummyPre(gz, {at, 0}, Battle().enemyArea);
    }
    static void PaintHell(engine::Vec2i cell) {
        Battle().mapPre->tilemapHell->SetTile(cell, Battle().mapPre->tileHell);
    }
    /// With the pool empty, a hero's successor is the very object that it was.
    static void ReuseHeroesAtOnce() { VelkFrame::PoolSystem::ClearGameObject(spawnKey::hero); }
    static engine::Color TintOf(const TeammateControlPre& hero) { return hero.modelPre->bodySprArray.back()->color; }
    // The stick keeps its position until the next push, so a march ends only with a push of zero.
    static void Push(Vec2 stick) { engine::Controls().SetStick(stick); }
};

TEST_F(Hero, StatsComeFromTheRowTheBoostsTheShopAndTheLevel) {
    // A first battle without boosts shows the plain figures: at level 4 the archer has 10 + 4 and
    // the sword 12 + 4.
    BeginStandard({{weapon_Sword, 1}, {weapon_Bow, 1}}, 4);
    EXPECT_EQ(Leader().hpMax, 16);
    EXPECT_EQ(Battle().teammateList[1]->hpMax, 14);

    for (const auto boost : {propertyName_HpMax, propertyName_CdUp}) ThisRun().battleBuyDic.at(boost).lv = 1;
    for (const auto boost : {propertyName_AttUp, propertyName_MoveSpeed}) ThisRun().battleBuyDic.at(boost).lv = 2;
    Progress().shopPropertyUpDic.at(propertyName_bowHp) = 0.3f;
    Progress().shopPropertyUpDic.at(propertyName_bowAtt) = 0.9f;
    Progress().shopPropertyUpDic.at(propertyName_bowCd) = -0.99f;
    BeginStandard({{weapon_Sword, 1}, {weapon_Bow, 1}}, 29);
    const TeammateControlPre& archer = *Battle().teammateList[1];
    // The steps and their order matter: 10 is raised by a quarter to 12.5 and rounded to 12, the
    // shop's 0.3 makes that 15.6, which is cut to 15, and the level is added last, untouched by
    // either share.
    EXPECT_EQ(archer.hpMax, 15 + 29) << "12.5 rounds to 12, and 15.6 is cut";
    EXPECT_EQ(archer.att, 3);
    EXPECT_EQ(Leader().att, 2);
    // The shop's share would leave almost no pause at all, so the value stops at 0.05.
    EXPECT_FLOAT_EQ(archer.attCd, 0.05f);
    EXPECT_FLOAT_EQ(Leader().attCd, 0.375f);
    EXPECT_FLOAT_EQ(archer.speed, 3.75f + 0.3f);
}

TEST_F(Hero, AChangeOfLevelReplacesTheLeaderInPlaceAndSendsAFollowerToTheBack) {
    BeginStandard({{weapon_Sword, 3}, {weapon_Bow, 1}, {weapon_Axe, 1}, {weapon_Fan, 1}});
    Place(Leader(), {2, 1});
    // The hit costs a level, not the hero: a level 2 sword takes over on the same spot with full
    // health, and the camera must be pointed at it. Leader() is asked anew each time, because the
    // object may have changed.
    Leader().Hurt(999);
    EXPECT_THAT(PositionOf(Leader()), IsAt(2, 1));
    EXPECT_EQ(Leader().hp, Leader().hpMax);
    EXPECT_EQ(Battle().cm->Target(), &Leader().GetNode());

    // Two books raise the bow to level 2 and move it behind the fan. The axe, at level 1, has no
    // lower level and drops out, and the wand joins at the end, which gives the order below.
    Battle().AddTeammateExp(weapon_Bow);
    Battle().AddTeammateExp(weapon_Bow);
    Battle().teamKindDic.at(weapon_Axe)->Hurt(999);
    Battle().AddTeammateExp(weapon_Wand);
    ASSERT_EQ(Marching(), (Band{{weapon_Sword, 2}, {weapon_Fan, 1}, {weapon_Bow, 2}, {weapon_Wand, 1}}));
    for (std::size_t i = 1; i < 4; ++i) {
        // Each follower must be linked to the one now in front of it, not to a hero that has moved
        // or gone.
        EXPECT_EQ(Battle().teammateList[i]->tm->targetTran, &Battle().teammateList[i - 1]->GetNode());
    }
    // The record keeps the highest level reached, although the sword has since dropped to 2.
    EXPECT_EQ(Progress().weaponOpenMaxDic.at(weapon_Sword), 3);
    EXPECT_EQ(Progress().weaponOpenMaxDic.at(weapon_Bow), 2);
}

TEST_F(Hero, AShieldAbsorbsWholeHitsUntilItsChargesAreGone) {
    BeginStandard();
    Battle().AddShield();
    const int full = Leader().hp;
    Leader().Hurt(999);
    Leader().Hurt(999);
    // One of three charges is left after two hits, however large those were; the third takes the
    // shield away.
    EXPECT_FLOAT_EQ(Leader().shieldSp->color.a, 1.f / 6);
    Leader().Hurt(999);
    EXPECT_FALSE(Leader().shieldGo || Battle().isHasShield);
    Leader().Hurt(2);
    EXPECT_EQ(Leader().hp, full - 2);
    Game().isInvincible = true;
    Leader().Hurt(2);
    EXPECT_EQ(Leader().hp, full - 2);
}

TEST_F(Hero, TouchingAnEnemyHurtsBothOnceTheArrivalIsOver) {
    VampireBattleManager& battle = BeginSurvival();
    // Without reach the leader does not attack, so the enemy can only go by the touch itself. Its
    // 1000 health rules out a death by damage.
    Leader().attDis = 0;
    EnemyGZ gz = InstanceManager::InsEnemyGZ(SwordWar, battle.thisLvGz);
    gz.touchAtt = 4;
    gz.hpMax = 1000;
    const auto touch = [&] {
        EnemyUnit* enemy = InstanceManager::InsEnemyControlVampire(gz, Leader().GetNode().Position(), battle.enemyArea);
        Step(3);
        // The loss is measured from full health, so the second result is the total of both
        // touches.
        return std::pair(Leader().hpMax - Leader().hp, enemy->GetNode().IsActive());
    };
    Run(2.8f);
    EXPECT_EQ(touch(), std::pair(0, true));
    Run(0.3f);
    EXPECT_EQ(touch(), std::pair(4, false));
}

TEST_F(Hero, HellBurnsOnEntryAndThenAtIntervalsEvenDuringTheArrival) {
    BeginStandard({{weapon_Sword, 2}});
    ASSERT_EQ(Leader().hpMax, 25);
    PaintHell({2, 0});
    PaintHell({3, 0});
    Place(Leader(), {2.5f, 0.5f});
    Run(0.5f);
    // From one hell cell straight into another is no new entry: after a second only the first burn
    // has been taken, a tenth of 25.
    Place(Leader(), {3.5f, 0.5f});
    Run(0.5f);
    EXPECT_EQ(Leader().hp, 23) << "2.5 rounds to even";
    EXPECT_EQ(TintOf(Leader()), engine::colors::red);
    // The next burn falls between 1 and 1.2 seconds after the entry.
    Run(0.2f);
    EXPECT_EQ(Leader().hp, 21);
    Place(Leader(), {1.5f, 0.5f});
    // Longer than an interval, so a burn that went on outside hell would show.
    Run(1.5f);
    EXPECT_EQ(Leader().hp, 21);
    EXPECT_EQ(TintOf(Leader()), engine::colors::white);
}

TEST_F(Hero, OneThatFallsOnEnteringHellLeavesItsSuccessorUnmarked) {
    BeginSurvival({{weapon_Sword, 1}, {weapon_Bow, 2}});
    ReuseHeroesAtOnce();
    PaintHell({3, 0});
    TeammateControlPre& archer = *Battle().teammateList[1];
    // The burn on entry is enough to bring it down a level.
    archer.hp = 1;
    Place(archer, {3.5f, 0.5f});
    Run(1.5f);

    ASSERT_EQ(Battle().teammateList[1], &archer);
    EXPECT_EQ(archer.lv, 1);
    EXPECT_EQ(archer.hp, archer.hpMax);
    // The successor is the same object and joins elsewhere, so neither the mark of the old cell
    // nor the red tint may stay with it.
    EXPECT_FALSE(archer.isInHell);
    EXPECT_EQ(TintOf(archer), engine::colors::white);
}

TEST_F(Hero, ALeaderThatDropsALevelInHellBurnsOnAtTheUsualPace) {
    BeginStandard({{weapon_Sword, 3}});
    ReuseHeroesAtOnce();
    PaintHell({2, 0});
    // The level 3 leader falls at once, and its successor stands in the same cell with 25 health.
    Leader().hp = 1;
    Place(Leader(), {2.5f, 0.5f});
    Run(1);
    ASSERT_EQ(Leader().lv, 2);
    // The successor has burned once, by 2. Its next burn comes within another 0.3 seconds, so the
    // change neither stops the burning nor doubles it.
    EXPECT_EQ(Leader().hp, 23);
    Run(0.3f);
    EXPECT_EQ(Leader().hp, 21);
}

TEST_F(Hero, OneThatBurnsToDeathDoesNotFireFromItsPool) {
    BeginSurvival({{weapon_Sword, 1}, {weapon_Bow, 1}});
    Leader().attDis = 0;
    Place(Leader(), {3.5f, -2.5f});
    TeammateControlPre& archer = *Battle().teammateList[1];
    // Without its movement the archer stays in hell instead of walking after the leader.
    archer.tm->UnInit();
    // The target is about 4.7 away from the archer's place, far out of this reach, but only 0.5
    // from the origin. A shot could therefore come only from an archer that is no longer standing
    // there.
    archer.attDis = 1;
    Target({-0.5f, 0});
    PaintHell({3, 2});
    Place(archer, {3.5f, 2.5f});
    Run(0.2f);
    // Lowered after the burn on entry, so that the archer dies of a later one and not in its first
    // frame.
    archer.hp = 1;

    ASSERT_TRUE(RunUntil([] { return Marching().size() == 1; }, 2));
    EXPECT_THAT(All<TeammateBulletPre>(), IsEmpty());
}

TEST_F(Hero, OneFromThePoolHasToWindUpItsFirstAttack) {
    BeginSurvival({{weapon_Bow, 2}});
    ReuseHeroesAtOnce();
    TeammateControlPre& hero = Leader();
    Target({2.5f, 0.5f});
    // Catches the hero in the middle of an attack, and the flag below adds a ready one. The
    // successor has to start without either.
    ASSERT_TRUE(RunUntil([&] { return hero.animName == Anim_Skill; }, 1));
    hero.isAttCdReady = true;
    hero.Hurt(999);

    ASSERT_EQ(&Leader(), &hero);
    EXPECT_THAT(hero.animName, IsEmpty());
    // A fresh wind-up takes more than 0.45 and at most 0.6 seconds; an attack carried over would
    // come earlier.
    Run(0.45f);
    EXPECT_EQ(hero.attValue, 0);
    Run(0.15f);
    EXPECT_EQ(hero.attValue, 1);
}

TEST_F(Hero, FiresAtTheNearestTargetInRangeButOnlyFromReclaimedLand) {
    BeginStandard({{weapon_Bow, 1}});
    Place(Leader(), {1.5f, 0.5f});
    const EnemyDummyPre& far = Target({1.5f, 2.8f});
    const EnemyDummyPre& near = Target({-1.2f, 0.5f});
    Run(1);
    // The attack is ready and both targets are near, so only the ground under the leader holds it
    // back.
    EXPECT_TRUE(Leader().isAttCdReady);
    EXPECT_EQ(far.hp + near.hp, 2000);

    Battle().AddAtt();
    // From here the nearer target is 1.7 away and the other about 2.5. Before, the order was the
    // reverse, 2.7 against 2.3.
    Place(Leader(), {0.5f, 0.5f});
    Run(0.45f);
    EXPECT_EQ(near.hp, 998) << "twice its attack";
    EXPECT_EQ(far.hp, 1000);
}

TEST_F(Hero, ACrossbowFiresThreeBoltsOnceSomethingIsInRange) {
    BeginSurvival({{weapon_Blot, 1}});
    // Out of reach, so the crossbow gets ready and waits, and then fires in the first frame after
    // the second target appears.
    Target({-3.9f, 0.5f});
    Run(1);
    EXPECT_THAT(All<TeammateBulletPre>(), IsEmpty());
    Target({3, 0.5f});
    Step();
    EXPECT_THAT(All<TeammateBulletPre>(), SizeIs(3));
}

TEST_F(Hero, TheLeaderAnswersAtOnceAtFullSpeedAndSlidesAlongTheWall) {
    BeginStandard({{weapon_Sword, 1}, {weapon_Bow, 1}});
    // A slight tilt already gives the full speed of 2.5 a second; only the direction of the stick
    // counts.
    Push({0.2f, 0});
    Step();
    EXPECT_FLOAT_EQ(PositionOf(Leader()).x, 2.5f * kFrame);
    Run(2);
    Push({1, 1});
    Run(1);
    // The wall stops the way right at x 4. The diagonal push keeps its upward part, 2.5 x 0.707 =
    // 1.77 in one second.
    EXPECT_THAT(PositionOf(Leader()), IsAt(4, 1.77f));
    Push({0, -1});
    Step(2);
    // A push straight down does not change the facing, so all still look right.
    for (const auto& hero : Battle().teammateList) EXPECT_EQ(hero->factionTran->LocalScale(), V3_FuOne);
    Push({-1, 0});
    Step(2);
    for (const auto& hero : Battle().teammateList) EXPECT_EQ(hero->factionTran->LocalScale(), engine::Vec3(1));
}

TEST_F(Hero, FollowersKeepToTheLeadersPathAndStopBehindIt) {
    BeginStandard({{weapon_Sword, 1}, {weapon_Bow, 1}, {weapon_Axe, 1}});
    const TeammateControlPre& last = *Battle().teammateList.back();
    Push({1, 0});
    Run(1);
    Push({0, 1});
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const Vec2 at = PositionOf(last);
        // The leader turned up at about x 2.5. The last hero has to pass that corner as well: as
        // long as it is left of 2.3 it may not have begun to climb.
        ASSERT_TRUE(at.y < 0.2f || at.x > 2.3f) << "it cuts the corner";
    }
    Push({0, 0});
    Run(2);
    for (std::size_t i = 1; i < 3; ++i) {
        const Vec2 gap = PositionOf(*Battle().teammateList[i - 1]) - PositionOf(*Battle().teammateList[i]);
        EXPECT_THAT(gap.y, AllOf(Gt(0.25f), Lt(0.6f)));
    }
    EXPECT_EQ(last.modelPre->anim->State(), Anim_Idle);
}

TEST_F(Hero, EveryHeroOfABandAtRestIsDrawnApartWhileItsTriggersStayOnTheTrail) {
    Level().mapGirdSizeX = Level().mapGirdSizeY = {8, 8};
    Band band;
    for (const std::string_view kind : weaponKinds) band.emplace_back(kind, 1);
    for (const std::size_t size : {4u, 8u}) {
        // Takes the first four and then eight kinds of the same band, so there must be at least
        // eight of them.
        BeginStandard({band.begin(), band.begin() + static_cast<std::ptrdiff_t>(size)});
        // Up the field and then down it, so that every follower comes to stand right behind the one in front.
        Push({0, 1});
        Run(1.5f);
        Push({0, -1});
        Run(2.5f);
        Push({0, 0});
        Run(2);
        const auto& heroes = Battle().teammateList;
        ASSERT_THAT(heroes, SizeIs(size));
        // Measures the drawn figure, through the head of its skeleton, as the picture may stand
        // apart from the hero's position.
        const auto neck = [](const TeammateControlPre& hero) {
            return Vec2(hero.modelPre->anim->GetNode().Child(0).Child("head").Position());
        };
        for (std::size_t i = 0; i < size; ++i) {
            // A head's width apart, so that no face is behind another.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_GT(glm::distance(neck(*heroes[i]), neck(*heroes[j])), 0.55f)
                    << "heroes " << j << " and " << i << " of " << size;
            }
            const Vec2 at = PositionOf(*heroes[i]);
            // Only the picture is moved aside. The colliders must stay at the hero's own position,
            // or hits and hell would be judged beside the trail.
            EXPECT_THAT(Vec2(heroes[i]->modelPre->bodyCol->GetNode().Position()), IsAt(at.x, at.y));
            EXPECT_THAT(Vec2(heroes[i]->modelPre->footCol->GetNode().Position()), IsAt(at.x, at.y));
        }
    }
}

TEST_F(Hero, ANewcomersNameKeepsOffTheBarsOfTheBandWhereverItFallsIn) {
    for (const Vec2 march : {Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1)}) {
        BeginStandard();
        // Already marching when the newcomer joins, since the direction decides where it falls in.
        Push(march);
        Run(0.5f);
        Battle().AddTeammateExp(weapon_Bow);
        // While the name shows: the newcomer falls in behind, and comes to rest behind a leader stopped by the wall.
        for (float gone = 0; gone < TeammateControlPre::kNameSeconds; gone += kFrame) {
            Step();
            for (const auto& root : engine::SceneList().Active().Roots()) {
                // Checked in every frame and over the whole scene, because an overlap may last
                // only a moment while the band moves.
                ASSERT_THAT(AuditFigures(*root), IsEmpty()) << "marching " << march.x << ", " << march.y;
            }
        }
    }
}

TEST_F(Hero, AModelComesBackFromTheMenusPlain) {
    engine::Node& stand = engine::Node::Create("Stand");
    TeammateModelPre& model = *InstanceManager::InsTeammateModelPre("hero/axe_5", &stand);
    const auto look = [&model] {
        std::vector<std::tuple<const void*, const void*, float, float>> parts;
        for (const auto& part : model.bodySprArray) {
            // Gathers what the calls below can alter: picture, material, height for the size, and
            // green, the part of white that a red tint takes away.
            parts.emplace_back(part->sprite, part->material, part->GetNode().LocalPosition().y, part->color.g);
        }
        return std::tuple(parts, model.faction->LocalScale().x, model.anim->GetNode().LocalScale().x);
    };
    const auto plain = look();
    model.Enlarge();
    model.MarkAsFollower();
    model.SetBlack();
    model.Tint(engine::colors::red);
    model.faction->LocalScale() = V3_FuOne;
    model.UnInit();
    // The second call meets a model that is already back in the pool and must change nothing.
    model.UnInit();
    ASSERT_EQ(InstanceManager::InsTeammateModelPre("hero/axe_5", &stand), &model);
    EXPECT_EQ(look(), plain);
}

using HeroTable = GameFixture;

TEST_F(HeroTable, EveryRowHasAModelInBothSizes) {
    // The table is read from the loaded configuration, so the game has to be started first, though
    // no battle is needed.
    Start();
    engine::Node& stand = engine::Node::Create("Stand");
    for (const auto& [name, row] : RescouresManager::GetConfig<TeammateConfig>()->dicNameTeam) {
        TeammateModelPre* model = InstanceManager::InsTeammateModelPre(row->prefabName, &stand);
        ASSERT_TRUE(model) << name;
        const float height = model->bodySprArray.back()->GetNode().LocalPosition().y;
        model->Enlarge();
        // Compares the height of a part before and after, so a row whose model lacks a proper
        // large form shows up under its own name.
        EXPECT_NEAR(model->bodySprArray.back()->GetNode().LocalPosition().y, height * TeammateModelPre::kLargeScale,
                    0.02f);
    }
}

}  // namespace
