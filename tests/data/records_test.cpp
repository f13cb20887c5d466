/*
 * Plays the rules of saved progress, shop items, boosts, settings and enemies against the
 * hand-made tables of SmallTables, and compares results with numbers worked out from those tables.
 * The tests on progress and the shop start from FreshProgress, which reads its tables through
 * RescouresManager; the others build the record they need directly. The last test covers that
 * manager itself, whose remembered answers outlive later changes to the store.
 */
#include <gmock/gmock.h>

#include "data/records/enemy_gz.h"
#include "data/records/game_setting_gz.h"
#include "data/small_tables.h"
#include "engine/core/console.h"

namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

using Records = SmallTables;

TEST_F(Records, FreshProgressFollowsTheTables) {
    AllGameGZ progress = FreshProgress();
    EXPECT_EQ(progress.hardMaxLvOpen, 1);
    EXPECT_EQ(progress.refreshPriceOri, 50);
    EXPECT_EQ(progress.historyKillTop, std::vector<int>(8, 0));
    EXPECT_EQ(progress.weaponOpenMaxDic.size(), 8u);
    for (const auto& [kind, lv] : progress.weaponOpenMaxDic) EXPECT_EQ(lv, kind == "剑" ? 1 : 0) << kind;
    // The order is that of the table, bow before axe, and not the alphabet's.
    EXPECT_THAT(std::vector(progress.achievementOpenDic.begin(), progress.achievementOpenDic.end()),
                ElementsAre(Key("bow"), Key("axe")));

    // The 2 must be gone afterwards: PropertyDicSet starts again from zero. Both items raise hp,
    // yet it is listed once, where it first occurs.
    progress.shopPropertyUpDic.at("hp") = 2;
    progress.PropertyDicSet();
    EXPECT_THAT(std::vector(progress.shopPropertyUpDic.begin(), progress.shopPropertyUpDic.end()),
                ElementsAre(Pair("att", 0), Pair("hp", 0), Pair("heal", 0)));
}

TEST_F(Records, AScoreGoesAboveItsEqualsAndPushesOutTheLast) {
    AllGameGZ progress;
    progress.historyKillTop = {50, 40, 30, 30, 20, 10, 5, 0};
    // The new 30 lands at index 2, before the two equal ones, and the final 0 drops out. After
    // that the last score is 5, so 4 finds no place and gives -1.
    EXPECT_EQ(progress.AddHistoryKillRank(30), 2);
    EXPECT_EQ(progress.AddHistoryKillRank(4), -1);
    EXPECT_THAT(progress.historyKillTop, ElementsAre(50, 40, 30, 30, 30, 20, 10, 5));
}

TEST_F(Records, ShopPricesDoubleUpToTheCapAndAFullItemStaysAsItIs) {
    AllGameGZ progress = FreshProgress();
    ShoppingGZ& blade = progress.shoppingDic.at("blade");
    blade.AddLv();
    EXPECT_EQ(std::tuple(blade.lv, blade.price, blade.isFull), std::tuple(1, 200, false));
    // Five calls in all, but the price stops after three: 100, 200, 400, 800.
    for (int i = 0; i < 4; ++i) blade.AddLv();
    EXPECT_EQ(std::tuple(blade.lv, blade.price, blade.isFull), std::tuple(3, 800, true));

    progress.shoppingDic.at("bun").AddLv();
    // Doubling 300000 would give 600000, so the cap of 512000 applies.
    EXPECT_EQ(progress.shoppingDic.at("bun").price, 512000);
}

TEST_F(Records, BoostsStopAtTheirHighestLevel) {
    ThisGameGZ run;
    run.BattleBuyDicSet();
    EXPECT_TRUE(run.battleBuyDic.at("spent").isFullLv);
    BattleBuyGZ& speed = run.battleBuyDic.at("speed");
    speed.lv = 1;
    speed.ValueSet();
    EXPECT_FALSE(speed.isFullLv);
    speed.lv = 5;
    speed.ValueSet();
    EXPECT_EQ(std::tuple(speed.lv, speed.isFullLv), std::tuple(2, true));
}

TEST_F(Records, TheFirstLanguageIsTheSystems) {
    GameSettingGZ settings;
    settings.SetInitLanguage();
    EXPECT_EQ(settings.languageState, 1);
}

TEST_F(Records, EnemiesDropFractionsAtEachStepAndTheBossGainsOnlyHitPoints) {
    const LvConfigGZ level{.enemyHpAddCoe = 0.25f, .enemyAttAddCoe = 0.5f, .enemyCdAddCoe = -0.5f};
    const auto stats = [&](const char* name, int hardLv) {
        const EnemyConfigGZ row{.thisName = name, .hpMax = 10, .touchAtt = 5, .actionCd = 3, .bulletAtt = 9};
        const EnemyGZ enemy(&row, &level, hardLv);
        return std::tuple(enemy.hpMax, enemy.touchAtt, enemy.bulletAtt, enemy.trapAtt, enemy.actionCd);
    };
    EXPECT_EQ(stats("曹军步兵", 1), std::tuple(12, 7, 13, 0, 1.5f));
    // Hit points go 10 * 1.25 = 12.5, cut to 12, then 12 * (1 + 2 * 0.3) = 19.2, cut to 19.
    // Rounding just once at the end would give 20.
    EXPECT_EQ(stats("曹军步兵", 3), std::tuple(19, 10, 19, 0, 1.5f));
    EXPECT_EQ(stats("曹军Boss", 3), std::tuple(36, 7, 13, 0, 1.5f));
}

TEST_F(Records, TheResourceCacheLoadsEachNameOnceEvenWhenItIsMissing) {
    const LvConfig* levels = RescouresManager::GetConfig<LvConfig>();
    EXPECT_EQ(RescouresManager::GetConfig<LvConfig>("LvConfig"), levels);
    EXPECT_EQ(engine::Store().UseCount(*levels), 1);
    {
        const engine::console::Capture quiet([](engine::console::Level, std::string_view) {});
        EXPECT_EQ(RescouresManager::GetConfig<LvConfig>("Late"), nullptr);
    }
    engine::Store().Add<LvConfig>("Late", {});
    // The failed lookup is remembered too, so a table added later stays unseen until
    // UnloadConfigRes.
    EXPECT_EQ(RescouresManager::GetConfig<LvConfig>("Late"), nullptr);

    RescouresManager::UnloadConfigRes();
    EXPECT_EQ(engine::Store().UseCount(*levels), 0);
    EXPECT_NE(RescouresManager::GetConfig<LvConfig>("Late"), nullptr);
}

}  // namespace
