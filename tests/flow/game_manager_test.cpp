/*
 * Runs the game through a fixture and checks three rules of its flow: which entry manager starts a
 * loaded scene, what a return to the logo keeps, and how achievement progress is counted. Each
 * test calls Start() before it touches the game, then moves time on and reads the windows,
 * singletons and records that result.
 */
#include "engine/text/localisation.h"
#include "flow/game/scene_entry.h"
#include "flow/scenes/logo_manager.h"
#include "framework/root/velk_frame_root.h"
#include "screens/scenepanels/ui_load_scene_async_bar_panel.h"
#include "support/game_fixture.h"

using namespace testing;

namespace {

struct Entry : engine::Component, IEnterNewSceneFirstInitManagerIE {
    explicit Entry(int& counter) : inits(counter) {}
    void Init() override { ++inits; }

    int& inits;
};

using GameFlow = GameFixture;

TEST_F(GameFlow, ASceneStartsThroughItsOneActiveEntryManagerOnceTheBarHasClosed) {
    Start();
    int inits = 0;
    // With one active entry, the first pass takes inits from 0 to 1. With two active, the second
    // pass starts neither, so the count stays at 1 and the one error belongs to that pass.
    for (const bool secondIsActive : {false, true}) {
        const std::string name = secondIsActive ? "two" : "one";
        engine::SceneList().Register(name, [&](engine::Scene& scene) {
            engine::Node& root = AddManagerRoot(scene);
            root.AddChild("first").Add<Entry>(inits);
            root.AddChild("second").Add<Entry>(inits).GetNode().SetActive(secondIsActive);
        });
        GameManager::EnterNewScene(name);
        EXPECT_EQ(Open<UI_LoadSceneAsyncBarPanel>()->barSlider->Value(), 0);
        Step(2);
        EXPECT_GT(Open<UI_LoadSceneAsyncBarPanel>()->barSlider->Value(), 0);
        FinishLoading();
        EXPECT_FALSE(Open<UI_LoadSceneAsyncBarPanel>());
        EXPECT_EQ(inits, 1);
    }
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre("Manager初始化错误"));
}

TEST_F(GameFlow, ComingBackToTheLogoKeepsTheFirstRootAndLeadsToTheMenuAfterSixSeconds) {
    Start();
    const GameManager* first = GameManager::Instance;
    Enter(GameData::sceneName_Logo);
    Run(5.9f);
    EXPECT_TRUE(LogoManager::Instance);
    EXPECT_EQ(GameManager::Instance, first);
    EXPECT_EQ(engine::SceneList().Active().Roots().front()->Get<VelkFrame::VelkFrameRoot>(), nullptr);
    Run(0.4f);
    EXPECT_EQ(engine::SceneList().Active().Name(), GameData::sceneName_MainMenu);
}

TEST_F(GameFlow, ProgressIsReplacedUntilAnAchievementOpensWithOneNotice) {
    Start();
    const AchievementOpenGZ& jump = Game().allGameGz.achievementOpenDic.at(GameData::achievementOpen_JumpLv);
    const int need = jump.thisGz->openNeedCount;
    // A report replaces the count, so it may fall from need - 1 to 1, while need + 5 is cut to
    // need. Once the achievement is open, a report of 0 changes nothing.
    for (const auto& [reported, shown] :
         {std::pair{need - 1, need - 1}, {1, 1}, {need + 5, need}, {0, need}, {need, need}}) {
        Game().AddAchievementPro(GameData::achievementOpen_JumpLv, reported);
        EXPECT_EQ(jump.openProCount, shown);
        EXPECT_EQ(jump.isOpen, shown == need);
    }
    EXPECT_THAT(ShownTexts(), Contains(engine::Translate("Rank/" + jump.thisGz->introduceLo)).Times(1));
}

}  // namespace
