/*
 * Holds the list of windows with their layers, scenes and caching, and checks the UI system
 * against it by opening and closing them one after another. Two more tests cover what the list
 * does not: that each stored template can be instantiated, and that two items outside the windows
 * still work. Start and, where heroes are needed, BeginRun must come before any of this.
 */
#include "framework/root/velk_frame_root.h"
#include "screens/hud/ui_teammate_world_bar_pre.h"
#include "screens/menu/ui_scene_teammate_zheng_li_panel.h"
#include "support/game_fixture.h"

using namespace engine;
using VelkFrame::UISystem;

namespace {

using WindowCatalogue = GameFixture;

// The defaults describe the common case, a cached window over the main menu, so rows name only
// what differs.
struct Row {
    std::string_view window;
    int layer;
    /// A scene whose manager the window can work with.
    std::string_view scene = GameData::sceneName_MainMenu;
    bool isCached = true;
};

// Rows of the same scene stand together, because the test enters a scene anew at each change; in
// this order it does so four times.
constexpr Row kWindows[] = {
    {"UI_MainMenuPanel", 0},
    {"UI_ChooseFirstHeroPanel", 1},
    {"UI_HeroDataPanel", 1},
    {.window = "UI_StoryIntroducePlan", .layer = 1, .isCached = false},
    {"UI_SceneTeammateZhengLiPanel", 2},
    {.window = "UI_Teaching01Panel", .layer = 2, .isCached = false},
    {.window = "UI_Teaching02Panel", .layer = 2, .isCached = false},
    {"UI_AchievementPanel", 3},
    {"UI_MakerPanel", 3},
    {"UI_OptionPanel", 3},
    {"UI_RankPanel", 3},
    {"UI_ShopPanel", 3},
    {"UI_LoadSceneAsyncBarPanel", 4},
    {"UI_BattleReadyPanel", 0, GameData::sceneName_BattleReady},
    {"UI_BattleMainPanel", 0, GameData::sceneName_Battle},
    {"UI_PausePanel", 2, GameData::sceneName_Battle},
    {"UI_GameOverPanel", 3, GameData::sceneName_Battle},
    {"UI_GiveUpExtraTeammatePanel", 3, GameData::sceneName_Battle},
    {"UI_LosePanel", 3, GameData::sceneName_Battle},
    {"UI_WinPanel", 3, GameData::sceneName_Battle},
    {"UI_VampirePanel", 0, GameData::sceneName_BattleVampire},
};

TEST_F(WindowCatalogue, EveryWindowOpensOnItsLayerAndIsKeptOnlyIfCached) {
    Start();
    BeginRun();
    // Equal counts mean that a window added to the setting fails here until it gets a row.
    ASSERT_EQ(VelkFrame::VelkFrameRoot::RequireSetting().UIWindowDataDic.size(), std::size(kWindows));
    std::string_view scene;
    for (const Row& row : kWindows) {
        SCOPED_TRACE(row.window);
        // exchange stores the new scene and returns the old one, so a scene is entered only when
        // it changes. The name starts out empty, which makes the first row enter its scene too.
        if (std::exchange(scene, row.scene) != row.scene) Enter(scene);
        // Entering a scene may open windows of its own, and the previous row may have left some;
        // the row should start with none open.
        UISystem::CloseAllWindow();
        const auto* window = UISystem::Show(row.window);
        ASSERT_TRUE(window);
        Step();
        EXPECT_EQ(window->GetNode().Parent(), UISystem::Layers().at(static_cast<std::size_t>(row.layer)).root.Get());
        UISystem::Close(row.window);
        // After closing, a cached window can still be found and any other is gone.
        EXPECT_EQ(UISystem::GetWindow(row.window) != nullptr, row.isCached);
    }
}

// A missing sprite, sound or term is logged, which fails the test.
TEST_F(WindowCatalogue, EveryTemplateCanBeMade) {
    Start();
    // Walks the keys of the store itself, so a new template is covered without a change here.
    for (const std::string& key : Store().TemplateKeys()) {
        Node* node = Store().Instantiate(key);
        ASSERT_TRUE(node) << key;
        node->DestroyNow();
    }
}

TEST_F(WindowCatalogue, TheItemsThatNoWindowUsesStillWork) {
    Start();
    BeginRun();
    auto& bar = *Store().Instantiate("UI_TeammateWorldBarPre")->Get<UI_TeammateWorldBarPre>();
    // Lowers the bar before Init, so the full bar expected below shows that Init resets a reused
    // item.
    bar.UiUpdate(0.2f);
    bar.Init({2, 1, 0});
    EXPECT_EQ(bar.GetNode().Position(), Vec3(2, 1, 0));
    EXPECT_EQ(bar.hpBar->fillAmount, 1);
    bar.UnInit();
    EXPECT_FALSE(bar.GetNode().IsActiveInTree());

    auto& item = *Store().Instantiate("UI_SceneTeammateZhengLiTeammatePre")->Get<UI_SceneTeammateZhengLiTeammatePre>();
    // front() needs at least one hero in the team, which BeginRun provides.
    const TeammateGZ& hero = Game().thisGameGZ.teamList.front();
    // Marks the item as chosen first; Init has to clear the mark, or a reused row would appear
    // selected.
    item.ChooseSet(true);
    item.Init(hero);
    EXPECT_EQ(item.icon->sprite->key, hero.thisGZ->avaSprName);
    EXPECT_FALSE(item.changeGo->IsActive());
    item.UnInit();
    EXPECT_FALSE(item.GetNode().IsActiveInTree());
}

}  // namespace
