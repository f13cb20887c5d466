/*
 * Plays from the end of a run to the next fresh one and checks timing, rewards and what reaches
 * the disk. FinishRun or WinTheLastLevel prepares the run in memory and enters the ending; Run
 * lets seconds pass, and clicks lead on to the results, the makers, the logo and the main menu.
 * The tests know that a scene has come by its manager's Instance. Stop followed by Start loads the
 * game again, so values read after that come from the save.
 */
#include <nlohmann/json.hpp>

#include "data/config/lv_config.h"
#include "data/resources/rescoures_manager.h"
#include "engine/input/input.h"
#include "engine/store/files.h"
#include "engine/text/localisation.h"
#include "flow/scenes/end_manager.h"
#include "flow/scenes/logo_manager.h"
#include "flow/scenes/main_menu_manager.h"
#include "flow/scenes/teach_manager.h"
#include "framework/audio/audio_system.h"
#include "screens/dialogs/ui_game_over_panel.h"
#include "screens/scenepanels/ui_end_panel.h"
#include "screens/scenepanels/ui_logo_panel.h"
#include "support/game_fixture.h"

using testing::Contains;

namespace {

class Ending : public GameFixture {
protected:
    void FinishRun(int difficulty, int highestOpen) {
        BeginRun();
        // Both values have to stand before Enter, since the ending opens the next difficulty as it
        // is entered.
        Game().thisGameGZ.hardLv = difficulty;
        Game().allGameGz.hardMaxLvOpen = highestOpen;
        Enter(GameData::sceneName_End);
    }
    /// As the game reaches the ending: the camp has saved the run at its last level, and the battle has added its
    /// takings in memory.
    void WinTheLastLevel() {
        BeginRun(LastLevel());
        // The disk gets the state before the battle; what is added below is in memory alone until
        // the ending saves it.
        Game().SaveGame();
        Game().allGameGz.money += kTakings;
        Game().allGameGz.killCount += kKills;
        Game().thisGameGZ.getCoinThisGame += kTakings;
        Game().thisGameGZ.killCountThisGame += kKills;
        ++Game().thisGameGZ.lv;
        Enter(GameData::sceneName_End);
    }
    // The number of configured levels serves as the number of the last one.
    static int LastLevel() { return static_cast<int>(RescouresManager::GetConfig<LvConfig>()->dic.size()); }
    // Ordered, so that comparing two saves compares the order of their keys as well.
    nlohmann::ordered_json OnDisk() const { return nlohmann::ordered_json::parse(engine::ReadFile(SavePath())); }
    std::string SavePath() const { return settings.dataFolder + "/save.json"; }
    // Looked up anew on each call, so it also serves after the ending is entered a second time.
    static UI_EndPanel& Panel() { return *EndManager::Instance->endPanel; }

    static constexpr int kTakings = 900;
    static constexpr int kKills = 321;
    static engine::AudioSource& Music() { return *VelkFrame::AudioSystem::audioModule->BGAudioSource; }
};

TEST_F(Ending, OpensAndAnnouncesADifficultyOnlyAfterARunAtTheHighest) {
    Start();
    FinishRun(1, 2);
    // Long enough for the notice to have come if it were due: in the second half it is fully shown
    // by 26.5 seconds.
    Run(27);
    EXPECT_EQ(Game().allGameGz.hardMaxLvOpen, 2);
    EXPECT_FALSE(Panel().unLockCg->GetNode().IsActive());

    FinishRun(2, 2);
    // Holds as soon as the scene is entered, before any further time has run.
    EXPECT_EQ(Game().allGameGz.hardMaxLvOpen, 3);
    EXPECT_EQ(Panel().unlockLvText->Text(), "3");
    // The notice begins between 22.5 and 23.5 seconds.
    Run(22.5f);
    EXPECT_EQ(Panel().unLockCg->alpha, 0);
    Run(1);
    EXPECT_THAT(Sounding(), Contains("sound/end_locked"));
    Run(3);
    EXPECT_TRUE(Panel().unLockCg->GetNode().IsActive());
    EXPECT_EQ(Panel().unLockCg->alpha, 1);
    EXPECT_FALSE(Panel().killBossCg->GetNode().IsActive());
}

TEST_F(Ending, ShowsThePictureThenTypesTheTextThenOffersTheResults) {
    Start();
    FinishRun(1, 1);
    EXPECT_EQ(Music().clip->key, "music/ending");
    Run(2.5f);
    EXPECT_EQ(Panel().contentText->Text(), "");
    Run(10.5f);
    const engine::Label& content = *Panel().contentText;
    EXPECT_EQ(Panel().picCg->alpha, 1);
    EXPECT_EQ(content.Text(), engine::Translate("End/TestContent"));
    // The label holds the whole text from the start of the typing and reveals it by count: about
    // half at 13 seconds, give or take three characters.
    EXPECT_NEAR(content.visibleCharacters, content.CharacterCount() * 0.5, 3);
    Run(9.5f);
    EXPECT_FALSE(CanClick(*Panel().settlementButton));
    Run(1);
    EXPECT_TRUE(CanClick(*Panel().settlementButton));
}

TEST_F(Ending, LeadsByResultsMakersAndLogoToASavedFreshRun) {
    Start();
    FinishRun(1, 1);
    Game().thisGameGZ.killCountThisGame = 321;
    Run(24);
    Click(*Panel().settlementButton);
    Click(*Open<UI_GameOverPanel>()->yesButton);
    EXPECT_FALSE(Open<UI_GameOverPanel>());
    EXPECT_FALSE(Music().IsPlaying());
    Run(3.8f);
    EXPECT_EQ(EndManager::Instance->makerCG->alpha, 1);
    // While the makers are shown, the finished run is still the one in memory.
    EXPECT_FALSE(Game().thisGameGZ.isNew);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(LogoManager::Instance); }, 1));
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MainMenuManager::Instance); }, 7));
    FinishLoading();

    Stop();
    Start();
    EXPECT_TRUE(Game().thisGameGZ.isNew);
    // Difficulty 1 was the highest open, so finishing it opens 2, and the fresh run starts there.
    EXPECT_EQ(Game().thisGameGZ.hardLv, 2);
    EXPECT_EQ(Game().allGameGz.hardMaxLvOpen, 2);
    EXPECT_EQ(Game().allGameGz.historyKillTop.front(), 321);
}

TEST_F(Ending, ADoubleClickOpensTheResultsOnceAndLeavesThemOpenAtTheLastLevel) {
    Start();
    FinishRun(1, 1);
    const int lastLv = static_cast<int>(RescouresManager::GetConfig<LvConfig>()->dic.size());
    // One past the last level, as a won game leaves it; the results have to name the last level
    // instead.
    Game().thisGameGZ.lv = lastLv + 1;
    Game().thisGameGZ.killCountThisGame = 321;
    Run(24);
    // The results' own button comes to lie over the upper half of this one.
    const engine::Vec2 spot =
        Panel().settlementButton->GetNode().Get<engine::UiRect>()->OnCanvas().Centre() + engine::Vec2(0, 20);
    Tap(spot);
    // The second tap of a double click falls on the button of the panel that has just opened,
    // which must not take it so early. The same tap half a second later does close the panel.
    Run(0.15f);
    Tap(spot);
    ASSERT_TRUE(Open<UI_GameOverPanel>());
    EXPECT_EQ(Open<UI_GameOverPanel>()->lvText->Text(), std::to_string(lastLv));
    // A second entry would mean that the run was recorded twice.
    EXPECT_EQ(std::ranges::count(Game().allGameGz.historyKillTop, 321), 1);

    Run(0.5f);
    Tap(spot);
    EXPECT_FALSE(Open<UI_GameOverPanel>());
}

TEST_F(Ending, SavesOnOpeningWhatTheMainMenuSavesAfterTheLogoAndShowsTheRunAsItWas) {
    Start();
    WinTheLastLevel();
    // Read before any more time runs, so the save has to happen on entering the ending.
    const auto opened = OnDisk();
    Run(24);
    Click(*Panel().settlementButton);
    ASSERT_TRUE(Open<UI_GameOverPanel>());
    // The save is already that of a fresh run, yet the results must show the finished one.
    EXPECT_EQ(Open<UI_GameOverPanel>()->killCountText->Text(), std::to_string(kKills));
    EXPECT_EQ(std::ranges::count(Game().allGameGz.historyKillTop, kKills), 1);
    Click(*Open<UI_GameOverPanel>()->yesButton);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(MainMenuManager::Instance); }, 12));
    FinishLoading();
    EXPECT_EQ(OnDisk(), opened);
}

/// How far the ending has gone when the game is closed or killed.
struct LeavingMoment {
    // In the order in which the ending passes through them.
    enum Stage { Panel, Results, Closing };
    const char* name;
    Stage stage;
    /// Spent in that stage.
    float seconds;

    // GoogleTest finds this by the type of the parameter and prints the name in its messages
    // instead of raw bytes.
    friend void PrintTo(const LeavingMoment& moment, std::ostream* out) { *out << moment.name; }
};

class EndingLeft : public Ending, public testing::WithParamInterface<LeavingMoment> {};

TEST_P(EndingLeft, LosesNothingOfTheCampaignAndStartsAFreshRunNext) {
    Start();
    // Worked out before the run, so that takings lost and takings added twice both show.
    const int money = Game().allGameGz.money + kTakings;
    const int kills = Game().allGameGz.killCount + kKills;
    WinTheLastLevel();
    if (GetParam().stage != LeavingMoment::Panel) {
        Run(24);
        Click(*Panel().settlementButton);
    }
    if (GetParam().stage == LeavingMoment::Closing) Click(*Open<UI_GameOverPanel>()->yesButton);
    Run(GetParam().seconds);
    // Makes sure that the game is stopped within the ending: the longest wait, 3.9 seconds, is
    // just short of the logo.
    ASSERT_TRUE(EndManager::Instance);

    Stop();
    Start();
    const AllGameGZ& progress = Game().allGameGz;
    EXPECT_EQ(progress.hardMaxLvOpen, 2);
    EXPECT_EQ(progress.money, money);
    EXPECT_EQ(progress.killCount, kills);
    EXPECT_EQ(progress.historyKillTop.front(), kKills);
    EXPECT_EQ(std::ranges::count(progress.historyKillTop, kKills), 1);
    const ThisGameGZ& run = Game().thisGameGZ;
    EXPECT_TRUE(run.isNew);
    EXPECT_EQ(run.lv, 1);
    EXPECT_EQ(run.hardLv, 2);
    EXPECT_TRUE(run.teamList.empty());
}

// The moments' names become part of the test names, so they have to differ and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moments, EndingLeft,
                         testing::Values(LeavingMoment{"JustOpened", LeavingMoment::Panel, 0},
                                         LeavingMoment{"WhileTyping", LeavingMoment::Panel, 12},
                                         LeavingMoment{"AtTheResults", LeavingMoment::Results, 1},
                                         LeavingMoment{"InTheClosingFade", LeavingMoment::Closing, 0.5f},
                                         LeavingMoment{"JustBeforeTheLogo", LeavingMoment::Closing, 3.9f}),
                         [](const auto& moment) { return std::string(moment.param.name); });

TEST_F(Ending, BossNoticeShowsItsAwardAndIsCutShortWithThePanel) {
    Start();
    FinishRun(1, 1);
    // Set before the notice starts, which takes its text from here.
    EndManager::Instance->killBossAwardMoney = 500;
    int finished = 0;
    Panel().KillBossAnim([&] { ++finished; });
    Run(3.1f);
    EXPECT_EQ(Panel().killBossAwardText->Text(), "500");
    EXPECT_EQ(finished, 1);

    Panel().KillBossAnim([&] { ++finished; });
    // Cuts the notice off midway, so its callback must not come any more. The 25 seconds below
    // would also be enough for the typing to end and bring the button, which has to stay away too.
    Panel().UnInit();
    Run(25);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Panel().settlementButton->GetNode().IsActive());
}

class EndingLayout : public Ending, public testing::WithParamInterface<const char*> {};

TEST_P(EndingLayout, Holds) {
    settings.locale = GetParam();
    Start();
    FinishRun(1, 1);
    // Finishing the highest difficulty also brings the notice, so by now text, button and notice
    // are all shown and judged together.
    Run(27);
    ExpectSoundLayout(Panel());
    // Goes straight to the makers, without passing through the results.
    EndManager::Instance->GameOverLeftScene();
    Run(2);
    ExpectSoundLayout(*EndManager::Instance->makerCG);
}

INSTANTIATE_TEST_SUITE_P(Languages, EndingLayout, testing::Values("en_US", "zh_CN"));

using Logo = GameFixture;

TEST_F(Logo, StandsFiveSecondsAndIsCoveredInTheSixth) {
    Start();
    const engine::Ref<engine::CanvasGroup> cover = LogoManager::Instance->panel->cg;
    // The times add up: no cover at 4.9 seconds, nearly full at 5.8, and the main menu before 6.8.
    Run(4.9f);
    EXPECT_EQ(cover->alpha, 0);
    Run(0.9f);
    EXPECT_GT(cover->alpha, 0.8f);
    EXPECT_TRUE(RunUntil([] { return static_cast<bool>(MainMenuManager::Instance); }, 1));
}

using TutorialTestScene = GameFixture;

TEST_F(TutorialTestScene, DrawsTheCameraBackOnTheKeyL) {
    Start();
    Enter(TeachManager::kSceneName);
    Run(1);
    EXPECT_EQ(engine::Camera::Main()->orthographicSize, 5);
    // Only the press is fed, so the key counts as held for the 3.1 seconds in which the camera
    // draws back from 5 to 6.5.
    engine::Controls().FeedKey(engine::Key::L, true);
    Run(3.1f);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->orthographicSize, 6.5f);
}

}  // namespace
