/*
 * Covers the options window, the two tutorials and the story text, all opened over the main menu.
 * The options are followed from a tap on a control to the running sound and language, and then
 * through a restart to the saved settings. The tutorials and the story are driven by taps, keys
 * and elapsed time, with checks on which input turns, completes or closes them. The last test
 * walks through their pages in both languages for layout alone.
 */
#include "data/config/data_config.h"
#include "data/gamedata/story.h"
#include "data/resources/rescoures_manager.h"
#include "engine/input/input.h"
#include "engine/text/localisation.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "framework/audio/audio_system.h"
#include "screens/options/ui_option_panel.h"
#include "screens/tutorial/ui_story_introduce_plan.h"
#include "screens/tutorial/ui_teaching01_panel.h"
#include "screens/tutorial/ui_teaching02_panel.h"
#include "support/game_fixture.h"

namespace {

using namespace engine;
using VelkFrame::UISystem;

class OptionsAndTutorials : public GameFixture {
protected:
    void SetUp() override {
        Start();
        Enter(GameData::sceneName_MainMenu);
    }
};

TEST_F(OptionsAndTutorials, OptionsActAtOnceAndAreSavedOnClosing) {
    Game().gameSettingGz.soundValueCoe = 0.25f;
    const GameSettingGZ before = Game().gameSettingGz;
    Game().OpenOptionPanel();
    Step();
    UI_OptionPanel& options = *Ref(Open<UI_OptionPanel>());
    EXPECT_EQ(options.soundSli->Value(), 0.25f);
    // Filling the controls at opening must not write back into the settings.
    EXPECT_EQ(Game().gameSettingGz, before);

    const Rect track = options.musicSli->GetNode().Get<UiRect>()->OnCanvas();
    // One unit inside the left edge still hits the slider, and the volume must come out as exactly
    // 0.
    Tap({track.min.x + 1, track.Centre().y});
    EXPECT_EQ(VelkFrame::AudioSystem::audioModule->BGAudioSource->volume, 0);

    // The states are 0 and 1, so this picks the one not in use.
    const int otherLanguage = 1 - before.languageState;
    const std::string oldCaption = options.musicText->Text();
    Click(*options.languageDropDown);
    Click(*options.languageDropDown->options.at(static_cast<std::size_t>(otherLanguage)).button);
    EXPECT_NE(options.musicText->Text(), oldCaption);

    Click(*options.closeButton);
    // The restart makes the checks below read what closing the window saved, not what was left in
    // memory.
    Stop();
    Start();
    EXPECT_EQ(Game().gameSettingGz.musicValueCoe, 0);
    EXPECT_EQ(Words().Language(), RescouresManager::GetConfig<DataConfig>()->languageDic.at(otherLanguage));
}

TEST_F(OptionsAndTutorials, FourPressesTurnThePagesAndTheFifthCloses) {
    Game().Teaching01Enter();
    const Ref<UI_Teaching01Panel> tutorial = Open<UI_Teaching01Panel>();
    // Pages have to turn while game time stands still; closing the tutorial sets the scale back to
    // 1.
    Time().timeScale = 0;
    int turns = 0;
    for (const Ref<Node>& page :
         {tutorial->pic01, tutorial->pic02, tutorial->pic03, tutorial->pic04, tutorial->pic05}) {
        EXPECT_TRUE(page->IsActive());
        EXPECT_FALSE(Game().allGameGz.isTeachOver1);
        Tap({0, 0});
        // The fifth press closes the window with its last page, so there is no page left to check
        // and no sound of turning.
        if (++turns < 5) {
            EXPECT_FALSE(page->IsActive());
            EXPECT_THAT(Sounding(), testing::Contains("sound/page"));
        }
    }
    // The Ref turns false once the window is destroyed, as this one is not kept after closing.
    EXPECT_FALSE(tutorial);
    EXPECT_TRUE(Game().allGameGz.isTeachOver1);
    EXPECT_EQ(Time().timeScale, 1);

    Game().Teaching02Enter();
    // A key press counts as well as a tap.
    Controls().FeedKey(Key::Other, true);
    Step();
    EXPECT_FALSE(Open<UI_Teaching02Panel>());
    EXPECT_TRUE(Game().allGameGz.isTeachOver2);
}

TEST_F(OptionsAndTutorials, TheTapThatOpensATutorialDoesNotTurnItsFirstPage) {
    Button& opener = AddRect(Game().velkCanvasCamera->GetNode(), "Opener").Add<Button>();
    opener.onClick.AddListener([] { Game().Teaching01Enter(); });
    // Down and up are fed before any step, so the whole tap falls in the frame that opens the
    // tutorial. The id must still be 1 after two frames; 2 would mean that the same tap had also
    // turned the page.
    Controls().Feed({PointerInput::Action::Down, 1, {100, 100}});
    Controls().Feed({PointerInput::Action::Up, 1, {100, 100}});
    Step(2);
    EXPECT_EQ(Ref(Open<UI_Teaching01Panel>())->id, 1);
}

TEST_F(OptionsAndTutorials, TheStoryIsTypedOutUnlessAClickCompletesIt) {
    const Ref<UI_StoryIntroducePlan> typed = UISystem::Show<UI_StoryIntroducePlan>();
    // Ten characters a second: 44 stand after 4.4 seconds, and by 4.6 the text is complete.
    Run(4.4f);
    EXPECT_EQ(typed->text->visibleCharacters, 44);
    Run(0.2f);
    EXPECT_TRUE(typed->isOver);
    // The window is not cached, so the next Show types from the beginning.
    UISystem::Close<UI_StoryIntroducePlan>();

    const Ref<UI_StoryIntroducePlan> clicked = UISystem::Show<UI_StoryIntroducePlan>();
    Run(1);
    Click(*clicked->thisButton);
    Run(1);
    EXPECT_TRUE(clicked->isOver);
    // Text completed by a click carries a negative count instead of its length.
    EXPECT_LT(clicked->text->visibleCharacters, 0);
    EXPECT_EQ(clicked->text->Text(), GameData::storyIntroduce01);
}

TEST_F(OptionsAndTutorials, EveryPageFitsInBothLanguages) {
    for (const int language : {0, 1}) {
        Game().gameSettingGz.languageState = language;
        Game().SetLanguage();
        ExpectSoundLayout(*UISystem::Show<UI_OptionPanel>());
        ExpectSoundLayout(*UISystem::Show<UI_StoryIntroducePlan>());
        ExpectSoundLayout(*UISystem::Show<UI_Teaching02Panel>());
        UI_Teaching01Panel& tutorial = *UISystem::Show<UI_Teaching01Panel>();
        // The id doubles as the page number and starts at 1; GoSet shows the page for it. The loop
        // leaves it one past the last page, which does no harm because the next round gets a new
        // window.
        for (; tutorial.id <= UI_Teaching01Panel::kPageCount; ++tutorial.id) {
            tutorial.GoSet();
            ExpectSoundLayout(tutorial);
        }
        UISystem::CloseAllWindow();
    }
}

}  // namespace
