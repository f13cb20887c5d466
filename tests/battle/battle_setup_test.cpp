/*
 * Begins whole battles, standard and survival, and checks what the set-up made of them: limits and
 * times, pick-up strengths, drops, tutorials and the map. Each test first writes its conditions
 * into the level, the run, the progress or the game, and only then begins the battle, because the
 * expected figures are read from the battle after that start. The later tests use the plain
 * fixture and look at the map itself: hell cells, walls, and where the leader can appear on the
 * screen.
 */
#include <algorithm>
#include <set>

#include "battle/battle_fixture.h"
#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/map/map_pre.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/tile_layer.h"
#include "screens/tutorial/ui_teaching01_panel.h"
#include "screens/tutorial/ui_teaching02_panel.h"

using namespace GameData;
using namespace testing;
using engine::Vec2;
using engine::Vec2i;
using engine::Vec3i;

namespace {

class BattleSetup : public BattleFixture {
protected:
    /// A band whose levels add up to `sum`.
    static Band BandOf(int sum) {
        Band band;
        // Fills the band hero by hero, each of the next kind and at the top level until the rest
        // is smaller: a sum of heroMaxLv + 1 gives one hero at heroMaxLv and one at level 1. A sum
        // of 0 gives an empty band, and a sum that needs more heroes than there are kinds makes
        // at() throw.
        for (; sum > 0; sum -= heroMaxLv) band.emplace_back(weaponKinds.at(band.size()), std::min(sum, heroMaxLv));
        return band;
    }
};

TEST_F(BattleSetup, BandStrengthAndDifficultyShapeTheLevel) {
    struct Case {
        bool isSurvival;
        int lv, hardLv, bandLevels;
        float time;
        int limit, wave, halfExtents;
    };
    Level().maxEnemyTeamInScene = 5;
    Level().enemyCountEveryWave = 1;
    // The rows sit on both sides of a threshold. Nine band levels against ten at level 1 cut the
    // time from 100 to 95 and raise the limit from 5 to 6; levels 24 and 25 at difficulty 3 drop
    // the wave addition from 3 to 1.
    for (const Case c : {Case{false, 1, 1, 9, 100, 5, 1, 7},
                         {false, 1, 1, 10, 95, 6, 1, 7},
                         {false, 1, 1, 48, 80, 9, 2, 9},
                         {false, 24, 3, 1, 120, 9, 3, 9},
                         {false, 25, 3, 1, 120, 11, 1, 9},
                         {false, 29, 3, 1, 120, 9, 1, 9},
                         {true, 25, 3, 20, 130, 13, 4, 7},
                         {true, 1, 1, 40, 120, 9, 2, 7}}) {
        SCOPED_TRACE(Message() << "level " << c.lv << ", difficulty " << c.hardLv << ", band " << c.bandLevels);
        ThisRun().hardLv = c.hardLv;
        const Band band = BandOf(c.bandLevels);
        // The chosen call also begins the battle, so it has to come before the checks below, which
        // read the battle that it leaves behind. The two kinds of battle keep their limit in
        // different fields.
        EXPECT_EQ(
            c.isSurvival ? BeginSurvival(band, c.lv).maxEnemyInScene : BeginStandard(band, c.lv).maxEnemyTeamInScene,
            c.limit);
        EXPECT_EQ(Battle().lvTime, c.time);
        EXPECT_EQ(Battle().insCountEveryWaveAddHard, c.wave);
        EXPECT_FLOAT_EQ(Battle().speedAdd, 0.2f * static_cast<float>(c.hardLv - 1));
        EXPECT_EQ(Battle().mapPre->mapSize.x + Battle().mapPre->mapSize.y, c.halfExtents);
    }
    // The survival case at level 25 runs after level 29 at the same difficulty 3, and the record
    // must not fall back to 25.
    EXPECT_EQ(Progress().everyLvMaxLvDic.at(3), 29);
}

TEST_F(BattleSetup, ShopAndBoostsSetThePickupsStrength) {
    auto& shop = Progress().shopPropertyUpDic;
    shop.at(propertyName_chestCoinCount) = 2.9f;
    shop.at(propertyName_bombHurt) = 0.25f;
    shop.at(propertyName_freeze) = 1;
    shop.at(propertyName_shieldHp) = 1.9f;
    shop.at(propertyName_recordPoint) = 1.9f;
    // These keys differ from the shop's keys above only in the case of a letter: the shop holds
    // shieldHp and recordPoint, the boosts ShieldHp and RecordPoint. A slip in the capital would
    // look into the wrong table's key.
    ThisRun().battleBuyDic.at(propertyName_ShieldHp).lv = 1;
    ThisRun().battleBuyDic.at(propertyName_RecordPoint).lv = 2;
    Game().shieldHpBase = 0;
    Game().shieldMaxHpAll = 5;
    const BattleSceneManager& battle = BeginStandard();

    EXPECT_EQ(battle.chestFallCount, 32);
    EXPECT_EQ(battle.bombValue, 12);
    EXPECT_EQ(battle.freezeBuffTime, 4);
    EXPECT_EQ(battle.shieldHpMaxThisScene, 2 + 1) << "2.5 rounds to even";
    EXPECT_EQ(Leader().shieldHp, 3);
    // Two boost levels add 2 each, and the shop's 1.9 counts as 1, which makes 8.
    EXPECT_EQ(battle.hasRecordPointMax, 3 + 2 * 2 + 1);
}

TEST_F(BattleSetup, OnlyWhatIsOpenCanDrop) {
    auto& achievements = Progress().achievementOpenDic;
    achievements.clear();
    // A closed entry and a removed one are different conditions: after the clear, only these four
    // names have an entry at all.
    achievements[Bomb].isOpen = false;
    achievements[Chest].isOpen = true;
    achievements[weapon_Bow].isOpen = true;
    achievements[weapon_Axe].isOpen = false;
    const BattleSceneManager& battle = BeginStandard();

    std::set<std::string_view> dropped, flying, coins;
    // The draws are random, so one draw proves nothing; 400 of them make it very unlikely that a
    // kind which can drop stays unseen.
    for (int i = 0; i < 400; ++i) {
        dropped.insert(battle.FallRandomProp()->thisName);
        flying.insert(battle.FlyRandomProp()->thisName);
        coins.insert(battle.FallRandomCoin()->thisName);
    }
    EXPECT_THAT(dropped, AllOf(SizeIs(10), Not(Contains(Bomb))));
    EXPECT_THAT(flying, UnorderedElementsAre(ExpBook, Shield, Freeze, Magnet, Chest, Reply, AddAtt));
    EXPECT_THAT(coins, UnorderedElementsAre(CopperCoin, SilverCoin, GoldCoin));
    // The sword is in the list although the cleared table has no entry for it, while the axe,
    // whose entry is closed, is left out.
    EXPECT_THAT(battle.fallExpBookArray, ElementsAre(weapon_Sword, weapon_Bow));
}

TEST_F(BattleSetup, TheBandStartsOnReclaimedLandAwayFromTheDummies) {
    // The ranges give half extents of 2 and 1, so the map has 4 x 2 = 8 cells, with x from -2 to 1
    // and y from -1 to 0. The two middle columns are reclaimed at the start, which leaves the four
    // outer cells in the list and "4/8" on the display.
    Level().mapGirdSizeX = {2, 3};
    Level().mapGirdSizeY = {1, 2};
    Level().enemyDummyCount = {9, 9};
    const BattleSceneManager& battle = BeginStandard();

    EXPECT_EQ(battle.emptyGirdCountOri, 8);
    EXPECT_THAT(battle.emptyGirdV2List,
                ElementsAre(Vec3i(-2, -1, 0), Vec3i(-2, 0, 0), Vec3i(1, -1, 0), Vec3i(1, 0, 0)));
    EXPECT_THAT(ShownTexts(), Contains("4/8"));
    ASSERT_THAT(All<EnemyDummyPre>(), SizeIs(9));
    // Nine dummies on four free cells have to share, so only their column is checked. Their x is
    // that of the cell itself, not of its centre.
    for (const auto* dummy : All<EnemyDummyPre>()) EXPECT_THAT(PositionOf(*dummy).x, AnyOf(-2, 1));
}

TEST_F(BattleSetup, ASecondHeroOfOneKindIsReportedButFights) {
    BeginStandard({{weapon_Sword, 1}, {weapon_Sword, 2}});
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("错误设置"));
    EXPECT_THAT(Marching(), SizeIs(2));
    // The table has one place for each kind, and the first sword, the leader, keeps it when the
    // second arrives.
    EXPECT_EQ(Battle().teamKindDic.at(weapon_Sword), &Leader());
}

TEST_F(BattleSetup, EachKindOfBattleOpensItsTutorialUntilItHasBeenSeen) {
    BeginRun();
    // The flags have to be cleared between the start of the run and the entry into the scene, as
    // the panel is opened on entry.
    Progress().isTeachOver1 = Progress().isTeachOver2 = false;
    Enter(sceneName_Battle);
    EXPECT_TRUE(Open<UI_Teaching01Panel>());
    Battle().UnInit();
    Enter(sceneName_BattleVampire);
    EXPECT_TRUE(Open<UI_Teaching02Panel>());
}

using Map = BattleFixture;

TEST_F(Map, HellThinsOutFromTheEdgeAndEveryOtherCellIsSafe) {
    Level().mapGirdSizeX = {5, 6};
    Level().mapGirdSizeY = {4, 5};
    Level().polluteCoe = 0.455f;
    const MapPre& map = *BeginSurvival().mapPre;

    // The chance depends on the distance to the nearest edge: 45 in the outermost ring, half of
    // that one ring further in, and 0 from the third ring on. With half extents of 5 and 4, x -5
    // and y 3 lie on the edge, x 3 is one in, and (2, 1) is two in from both sides.
    EXPECT_EQ(map.ground.HellChance({-5, 0}), 45);
    EXPECT_EQ(map.ground.HellChance({0, 3}), 45);
    EXPECT_EQ(map.ground.HellChance({3, 0}), 22) << "22.5 rounds to even";
    EXPECT_EQ(map.ground.HellChance({2, 1}), 0);

    std::vector<Vec3i> safe;
    // Columns outside and rows inside: the comparison below is of ordered lists, so the cells must
    // be gathered in the order in which the map lists them.
    for (int x = -5; x < 5; ++x) {
        for (int y = -4; y < 4; ++y) {
            if (!map.tilemapHell->TileAt({x, y})) safe.emplace_back(x, y, 0);
        }
    }
    EXPECT_EQ(map.emptyGirdV2List, safe);
    // Hell is drawn by chance. Of the 80 cells 24 are sure, and about 0.55 of the 32 on the edge
    // and 0.78 of the 24 inside it are spared, so about 60 are expected; the bounds leave wide
    // room on both sides.
    EXPECT_THAT(safe, SizeIs(AllOf(Gt(45), Lt(75))));
    EXPECT_THAT(safe, IsSupersetOf(map.ground.SureGround()));
    // Without its two outer rings the map of 10 x 8 cells keeps 6 x 4 = 24.
    EXPECT_THAT(map.ground.SureGround(), SizeIs(24));
}

TEST_F(Map, HellSparesTinyMapsAndTheCentreOfNarrowOnes) {
    // A share of 2 puts the chance on the edge above certainty. On a map two cells high every cell
    // is on the edge, so whatever survives was spared by rule and not by luck.
    Level().polluteCoe = 2;
    Level().mapGirdSizeY = {1, 2};
    Level().mapGirdSizeX = {2, 3};
    EXPECT_THAT(BeginSurvival().mapPre->emptyGirdV2List, SizeIs(8));
    Level().mapGirdSizeX = {8, 9};
    EXPECT_THAT(BeginSurvival().mapPre->emptyGirdV2List, UnorderedElementsAreArray(MapGround::kCentreCells));
}

TEST_F(Map, WallsAndTheBorderRingTheGround) {
    const MapPre& map = *BeginStandard().mapPre;
    // The ground runs from -4 to 3 across and from -3 to 2 up, and the walls stand one cell
    // outside it.
    const std::pair<Vec2i, std::string_view> walls[] = {{{-5, 3}, "wall/top_left"}, {{3, 3}, "wall/top"},
                                                        {{4, 3}, "wall/top_right"}, {{-5, 2}, "wall/left"},
                                                        {{4, -3}, "wall/right"},    {{-5, -4}, "wall/bottom_left"},
                                                        {{-4, -4}, "wall/bottom"},  {{4, -4}, "wall/bottom_right"}};
    for (const auto& [cell, key] : walls) {
        ASSERT_TRUE(map.tilemapWall->TileAt(cell)) << key;
        EXPECT_EQ(map.tilemapWall->TileAt(cell)->key, key);
        EXPECT_FALSE(map.tilemapBg->TileAt(cell) || map.tilemapDesArea->TileAt(cell)) << key;
    }
    EXPECT_TRUE(map.tilemapDesArea->TileAt({-6, 0}) && map.tilemapDesArea->TileAt({5, 4}));
}

TEST_F(Map, TheLeaderNeverSlipsUnderTheDisplayOrTheRestingJoystick) {
    for (const int half : {2, 4, 12}) {
        Level().mapGirdSizeX = Level().mapGirdSizeY = {half, half};
        BeginSurvival();
        for (const Vec2i screen : {Vec2i(960, 720), Vec2i(1680, 720)}) {
            engine::World::Current().Resize(screen);
            // A place far off the map forces the leader against the corner, whatever the size of
            // the map; the run then lets the leader and the camera settle before the projection.
            Place(Leader(), Vec2(99));
            Run(1);
            EXPECT_GT(engine::Camera::Main()->WorldToScreen(PositionOf(Leader()) + Vec2(0, 1.3f)).y, 95) << half;
            Place(Leader(), Vec2(-99));
            Run(1);
            const Vec2 feet = engine::Camera::Main()->WorldToScreen(PositionOf(Leader()));
            // Screen y grows downwards, so the feet may be left of 180 pixels only if they are
            // more than 180 above the bottom edge.
            EXPECT_TRUE(feet.x > 180 || feet.y < 720 - 180) << half;
        }
    }
}

}  // namespace
