/*
 * Presses Escape on the game's real screens and checks that the effect depends on what lies on
 * top. In a battle or the camp the key pauses and then resumes; over a stack of windows it closes
 * just the topmost; on the bare main menu it changes nothing. Each test starts the game in SetUp,
 * enters a scene and sends the key through PressEscape.
 */
#include "data/config/lv_config.h"
#include "data/resources/rescoures_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "flow/sound/audio_manager.h"
#include "screens/dialogs/ui_pause_panel.h"
#include "screens/hud/ui_battle_main_panel.h"
#include "screens/hud/ui_vampire_panel.h"
#include "screens/menu/ui_achievement_panel.h"
#include "screens/menu/ui_choose_first_hero_panel.h"
#include "screens/menu/ui_main_menu_panel.h"
#include "screens/menu/ui_maker_panel.h"
#include "screens/options/ui_option_panel.h"
#include "screens/prep/ui_battle_ready_panel.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/tutorial/ui_teaching01_panel.h"
#include "support/game_fixture.h"

namespace {

using namespace engine;
using testing::Contains;

class DesktopKeys : public GameFixture {
protected:
    void SetUp() override { Start(); }

    // The key is down for one frame and up for the next, so two calls in a row are two separate
    // presses and not one held key.
    void PressEscape() {
        Controls().FeedKey(Key::Escape, true);
        Step();
        Controls().FeedKey(Key::Escape, false);
        Step();
    }
    /// The sound of a click on a control wired with sound 0, as the pause buttons and close buttons are.
    static std::string ClickSound() { return AudioManager::Instance->clickAudio.at(0)->key; }
    // The config must contain at least one survival level, since the result of the search is used
    // directly.
    static int FirstSurvivalLevel() {
        const auto& levels = RescouresManager::GetConfig<LvConfig>()->dic;
        return std::ranges::find_if(levels, [](const auto& level) { return level.second.isVampireLv; })->first;
    }
};

TEST_F(DesktopKeys, EscapePausesTheBattlesAndTheCampWithThePauseButtonsSoundAndThenResumes) {
    struct Place {
        std::string_view scene;
        int level;
    };
    for (const auto& [scene, level] : {Place{GameData::sceneName_BattleReady, 1},
                                       {GameData::sceneName_Battle, 1},
                                       {GameData::sceneName_BattleVampire, FirstSurvivalLevel()}}) {
        SCOPED_TRACE(scene);
        BeginRun(level);
        // Keeps the leader from dying before the key is pressed.
        Game().isInvincible = true;
        Enter(scene);
        Run(1);
        PressEscape();
        ASSERT_TRUE(Open<UI_PausePanel>());
        // The pause works by stopping game time, so closing the window has to set the scale back
        // to 1 or the battle stays frozen.
        EXPECT_EQ(Time().timeScale, 0);
        // The key must sound like the button it replaces, so the clip is looked for among those
        // playing right after the press.
        EXPECT_THAT(Sounding(), Contains(ClickSound()));

        PressEscape();
        EXPECT_FALSE(Open<UI_PausePanel>());
        EXPECT_EQ(Time().timeScale, 1);
    }
}

TEST_F(DesktopKeys, EscapeClosesOnlyTheTopmostWindowAndOnlyWhereItHasACloseButton) {
    BeginRun();
    Enter(GameData::sceneName_Battle);
    PressEscape();
    Click(*Open<UI_PausePanel>()->optionButton);
    ASSERT_TRUE(Open<UI_OptionPanel>());
    // Two windows are open here, and one press may close only the upper one.
    PressEscape();
    EXPECT_FALSE(Open<UI_OptionPanel>());
    EXPECT_TRUE(Open<UI_PausePanel>()) << "the pause window lay beneath the options";
    PressEscape();
    EXPECT_FALSE(Open<UI_PausePanel>());

    // The tutorial has no close button: Escape is one more key for it, and does not pause the battle beneath.
    Game().allGameGz.isTeachOver1 = false;
    // With the tutorial marked as not yet done, entering the battle opens it.
    Enter(GameData::sceneName_Battle);
    ASSERT_TRUE(Open<UI_Teaching01Panel>());
    PressEscape();
    EXPECT_FALSE(Open<UI_PausePanel>());
}

TEST_F(DesktopKeys, OnTheMainMenuEscapeClosesEachWindowButLeavesTheMenuItself) {
    Enter(GameData::sceneName_MainMenu);
    UI_MainMenuPanel& menu = *Ref(Open<UI_MainMenuPanel>());
    PressEscape();
    // With no window over the menu, the key must neither quit the game nor close the menu.
    EXPECT_FALSE(World::Current().QuitRequested());
    EXPECT_TRUE(Open<UI_MainMenuPanel>());

    // The window class appears in no parameter and cannot be deduced, which is why the calls below
    // name operator() with its type.
    const auto closes = [&]<class Window>(const Button& opener) {
        SCOPED_TRACE(opener.GetNode().name);
        Click(opener);
        // A failed assertion leaves only this lambda, so the other windows are still tried.
        ASSERT_TRUE(Open<Window>());
        PressEscape();
        EXPECT_FALSE(Open<Window>());
        // The menu has to be back on top, because the next call clicks one of its buttons.
        EXPECT_TRUE(Open<UI_MainMenuPanel>());
    };
    closes.operator()<UI_AchievementPanel>(*menu.achievementButton);
    closes.operator()<UI_MakerPanel>(*menu.helpMakerButton);
    closes.operator()<UI_OptionPanel>(*menu.optionButton);
    closes.operator()<UI_ShopPanel>(*menu.shopButton);
    closes.operator()<UI_ChooseFirstHeroPanel>(*menu.newGameButton);
}

}  // namespace
