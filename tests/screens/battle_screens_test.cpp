/*
 * Plays battles through the game's own screens and checks the displays and the windows that pause
 * or end a fight. Each test starts the game in SetUp, then enters a normal or survival battle
 * through a helper that begins a run, loads the scene and returns the display. Input is fed as
 * presses and keys, and time passes only through steps and runs, so outcomes can be placed on an
 * exact frame. Several tests keep a reference to a panel across battles, which relies on UISystem
 * keeping that panel alive between them.
 */
#include <set>

#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/managers/vampire_battle_manager.h"
#include "data/config/lv_config.h"
#include "data/resources/rescoures_manager.h"
#include "engine/input/input.h"
#include "engine/text/localisation.h"
#include "engine/ui/canvas.h"
#include "framework/ui/ui_beatuiful_tips.h"
#include "framework/ui/ui_tips_item.h"
#include "screens/dialogs/ui_game_over_panel.h"
#include "screens/dialogs/ui_give_up_extra_teammate_panel.h"
#include "screens/dialogs/ui_lose_panel.h"
#include "screens/dialogs/ui_pause_panel.h"
#include "screens/dialogs/ui_win_panel.h"
#include "screens/hud/ui_battle_main_panel.h"
#include "screens/hud/ui_record_point_pre.h"
#include "screens/hud/ui_vampire_panel.h"
#include "screens/kit/buttons.h"
#include "support/game_fixture.h"

namespace {

using namespace engine;
using VelkFrame::UISystem;

class BattleScreens : public GameFixture {
protected:
    void SetUp() override { Start(); }

    UI_BattleMainPanel& EnterBattle() {
        // Progress that a test sets before this call is still there afterwards, as with the 60
        // kills in the giving-up test.
        BeginRun();
        Enter(GameData::sceneName_Battle);
        return *Ref(Open<UI_BattleMainPanel>());
    }
    UI_VampirePanel& EnterSurvival() {
        const auto& levels = RescouresManager::GetConfig<LvConfig>()->dic;
        // Takes the first survival level in the config, which must contain at least one.
        BeginRun(std::ranges::find_if(levels, [](const auto& level) { return level.second.isVampireLv; })->first);
        // Keeps the leader from dying while a test lets time pass.
        Game().isInvincible = true;
        Enter(GameData::sceneName_BattleVampire);
        return *Ref(Open<UI_VampirePanel>());
    }
    // Leaves by the button a player would use. It serves both kinds of battle, and returns only
    // when the main menu has loaded.
    void LeaveBattle() {
        Game().OpenPausePanel();
        Click(*Open<UI_PausePanel>()->backMainMenuButton);
        FinishLoading();
    }
};

TEST_F(BattleScreens, TheDisplayFadesBuffsAndWarnsBelowHalfHealth) {
    UI_BattleMainPanel& hud = EnterBattle();
    struct Fade {
        float left, whole, alpha;
    };
    // The display stays opaque down to half the time and then fades evenly: 2.5 of 10 is a
    // quarter, and twice that is 0.5. A whole of 0 gives 0 instead of a division by zero.
    for (const auto [left, whole, alpha] : {Fade{10, 10, 1}, {5, 10, 1}, {2.5f, 10, 0.5f}, {0, 10, 0}, {0, 0, 0}}) {
        hud.SetMagnetUi(left, whole);
        EXPECT_FLOAT_EQ(hud.magnetTipsCg->alpha, alpha) << left << " of " << whole;
    }
    struct Health {
        int left, whole;
        bool warns;
    };
    // The warning needs strictly less than half. With 2 of 5 it must show, but halving 5 as an
    // integer gives 2, and 2 is not below 2, so the comparison must not lose the fraction.
    for (const auto [left, whole, warns] : {Health{5, 10, false}, {4, 10, true}, {3, 5, false}, {2, 5, true}}) {
        hud.DangerTipsSet(left, whole);
        EXPECT_EQ(hud.dangerTips->IsActive(), warns) << left << " of " << whole;
    }
    hud.LvBarSet(3, 12);
    EXPECT_EQ(hud.leftEnemyCountText->Text(), "3/12");
    EXPECT_FLOAT_EQ(hud.lvProBar->Value(), 0.25f);
    hud.TimeOverTextSet(9.96f, colors::red);
    // One decimal is shown and rounded, so 9.96 reads as 10.0.
    EXPECT_EQ(hud.timeOverText->Text(), "10.0");
}

TEST_F(BattleScreens, NothingOfOneBattleShowsInTheNext) {
    BeginRun();
    // The reference is used again after the first battle has been left, so this entry has to stay
    // in place in the meantime.
    int& extraPoints = Game().thisGameGZ.battleBuyDic.at(GameData::propertyName_RecordPoint).lv;
    extraPoints = 2;
    UI_BattleMainPanel& hud = EnterBattle();
    const int firstCount = hud.recordPointTran->ChildCount();
    // One check for each marker fills the row, which sets the last marker flashing.
    for (int kill = 0; kill < firstCount; ++kill) hud.bsm->AddRecordPointCheck();
    hud.bsm->AddMagnet();
    hud.bsm->AddAtt();
    hud.TimeOverTextSet(3, colors::red);
    hud.WinDelayTimeTextSet(1);
    // Makes sure the first battle really leaves something behind to be cleared.
    ASSERT_TRUE(hud.recordPointList.back()->flashGo->IsActive());
    LeaveBattle();

    // With fewer points the row must lose markers, not just hide them, since ChildCount counts
    // hidden ones too.
    extraPoints = 0;
    // The returned display is not needed: hud still refers to the same panel, now set up for the
    // second battle.
    EnterBattle();
    EXPECT_LT(hud.recordPointTran->ChildCount(), firstCount);
    EXPECT_EQ(hud.recordPointTran->ChildCount(), hud.bsm->hasRecordPointMax);
    for (const auto& marker : hud.recordPointList)
        EXPECT_FALSE(marker->hasGo->IsActive() || marker->flashGo->IsActive());
    EXPECT_FALSE(hud.magnetTipsCg->IsActiveAndEnabled());
    EXPECT_FALSE(hud.attUpTipsCg->IsActiveAndEnabled());
    EXPECT_FALSE(hud.timeOverText->IsActiveAndEnabled());
    EXPECT_FALSE(hud.winDelayGo->IsActive());
}

TEST_F(BattleScreens, ADragThatBeginsOnTheDisplayStillSteers) {
    UI_BattleMainPanel& hud = EnterBattle();
    // With the warning showing too, neither it nor the time bar may swallow the press.
    hud.DangerTipsSet(1, 10);
    Step();
    // Pointer input is in screen coordinates, while the bar's rectangle is in canvas coordinates.
    const Vec2 start = Canvas::ToScreen(hud.timeBar->GetNode().Get<UiRect>()->OnCanvas().Centre());
    Controls().Feed({PointerInput::Action::Down, 1, start});
    Controls().Feed({PointerInput::Action::Move, 1, start + Vec2(80, 0)});
    Step();
    EXPECT_GT(Controls().AxisRaw(kHorizontalAxis), 0.5f);

    // The steering pointer has not been lifted, and the button must still take a press of its own.
    Click(*hud.optionButton);
    EXPECT_TRUE(Open<UI_PausePanel>());
}

TEST_F(BattleScreens, TheSurvivalBannerGetsItsFullGameTimeInEveryBattle) {
    UI_VampirePanel& hud = EnterSurvival();
    Run(2);
    LeaveBattle();
    // The 2 s in battle and 1.5 s here add up to 3.5 s, long enough for a timer left running to
    // have begun the fade.
    Run(1.5f);
    EXPECT_EQ(hud.winCondition->alpha, 1) << "the fade must end with its battle";

    EnterSurvival();
    Click(*hud.optionButton);
    // Five seconds of pause must not count. After 2.7 s of play the banner is still full, and
    // after 4.2 s it is gone.
    Run(5);
    Click(*Open<UI_PausePanel>()->closeButton);
    Run(2.7f);
    EXPECT_EQ(hud.winCondition->alpha, 1);
    Run(1.5f);
    EXPECT_EQ(hud.winCondition->alpha, 0);
}

TEST_F(BattleScreens, TheWinWindowIgnoresPressesWhileThePlayerStillSteers) {
    EnterBattle().bsm->Win();
    Step();
    Controls().FeedKey(Key::D, true);
    Step(2);
    // The window is up while the steering key is held, and that key must not have dismissed it.
    ASSERT_TRUE(Open<UI_WinPanel>());

    Controls().FeedKey(Key::D, false);
    Step();
    // Once the key is released, a tap anywhere will do; no button has to be hit.
    Tap({0, 0});
    FinishLoading();
    EXPECT_FALSE(Open<UI_WinPanel>());
    EXPECT_FALSE(BattleManagerBase::Live());
}

TEST_F(BattleScreens, TheVictoryShowsTheBandOnceWhereTheFieldsBandStoodBehindTheShade) {
    BattleSceneManager& battle = *EnterBattle().bsm;
    // How opaque a node is drawn, with the groups above it.
    const auto shownAlpha = [](const Node& node) {
        float alpha = 1;
        for (const Node* at = &node; at; at = at->Parent()) {
            // Groups multiply: 0.5 inside 0.5 is drawn at 0.25, and a single 0 anywhere above
            // hides the node.
            if (const auto* group = at->Get<CanvasGroup>()) alpha *= group->alpha;
        }
        return alpha;
    };
    battle.Win();
    Run(1.2f);
    ASSERT_TRUE(Open<UI_WinPanel>());
    // Without this, an empty list would let the loop below pass without checking anything.
    ASSERT_THAT(battle.teammateList, testing::Not(testing::IsEmpty()));
    for (const auto& hero : battle.teammateList) EXPECT_EQ(shownAlpha(hero->GetNode()), 0);
    // The window draws a band of its own, so the heroes on the field must be invisible or each
    // would be seen twice.
    EXPECT_EQ(Open<UI_WinPanel>()->GetNode().Child("Band").Child(0).IsActive(), true);
}

TEST_F(BattleScreens, APauseInTheBattlesLastFrameComesBeforeItsOutcome) {
    UI_BattleMainPanel& hud = EnterBattle();
    // The press takes one frame, and the time would run out in that of the release.
    hud.bsm->lvTimePro = 1.5f * kFrame;
    Click(*hud.optionButton);
    // A whole second passes, far more than the half frame left on the clock, and the paused battle
    // must not be lost.
    Run(1);
    ASSERT_FALSE(Open<UI_LosePanel>());
    Click(*Open<UI_PausePanel>()->closeButton);
    // Play goes on, and one frame is enough to use up what was left.
    Step();
    EXPECT_TRUE(Open<UI_LosePanel>());
}

TEST_F(BattleScreens, ABurstOfTipsShowsOnlyTheNewestAndKeepsToTheBottomEdge) {
    EnterBattle();
    for (int i = 1; i <= 6; ++i) UISystem::AddTipsBottom("Tip " + std::to_string(i), 1);
    Step();
    std::vector<std::string> shown;
    for (const auto* tip : Game().velkCanvasCamera->GetNode().GetAllInTree<VelkFrame::UITipsItem>()) {
        shown.push_back(tip->infoText->Text());
        // Canvas coordinates start at the centre, so adding half the height gives the distance
        // from the bottom edge. On a canvas 1080 high, a top at -500 lies 40 above the edge.
        EXPECT_LT(Canvas::Size().y / 2 + tip->bg->GetNode().Get<UiRect>()->OnCanvas().max.y, 52);
    }
    EXPECT_THAT(shown, testing::ElementsAre("Tip 5", "Tip 6"));
}

TEST_F(BattleScreens, AchievementNoticesKeepAboveTheVictoryBanner) {
    EnterBattle().bsm->Win();
    for (int i = 0; i < 6; ++i) UISystem::AddBeautifulTipsMiddle("A notice", "ui/icons/star", colors::yellow, 2);
    Run(1.2f);
    const float bannerTop = Open<UI_WinPanel>()->GetNode().Child("Banner").Get<UiRect>()->OnCanvas().max.y;
    const auto notices = Game().velkCanvasCamera->GetNode().GetAllInTree<VelkFrame::UIBeatuifulTips>();
    // Unlike the tips at the bottom, all six notices stay, so the highest stack is the one
    // compared with the banner.
    ASSERT_EQ(notices.size(), 6u);
    for (const auto* notice : notices) EXPECT_GE(notice->GetNode().Get<UiRect>()->OnCanvas().min.y, bannerTop);
}

TEST_F(BattleScreens, TheLoseWindowGivesTheReasonAndOneOfNineTips) {
    BattleSceneManager& battle = *EnterBattle().bsm;
    battle.Lose();
    UI_LosePanel& window = *Ref(Open<UI_LosePanel>());
    EXPECT_EQ(window.resultText->Text(), Translate("UI/LeaderDead"));

    // The reason is worked out each time the window is shown, so setting this now changes the text
    // at the next Show.
    battle.isTimeOver = true;
    std::set<std::string> tips;
    // The tip is drawn at random. If all nine are equally likely, the chance that 200 draws miss
    // one is below one in a billion.
    for (int loss = 0; loss < 200; ++loss) tips.insert(UISystem::Show<UI_LosePanel>()->gameTipsText->Text());
    EXPECT_EQ(tips.size(), 9u);
    EXPECT_EQ(window.resultText->Text(), Translate("UI/TimeOver"));

    Click(*window.replayButton);
    FinishLoading();
    EXPECT_EQ(Game().thisGameGZ.replayTime, 1);

    EnterSurvival();
    VampireBattleManager::Instance->Lose();
    // The same window now serves the survival battle, and must not go on giving the time as the
    // reason.
    EXPECT_EQ(window.resultText->Text(), Translate(GameData::leaderDead));
}

TEST_F(BattleScreens, GivingUpShowsTheRunsPlaceAndHeroesAndThenEndsIt) {
    AllGameGZ& progress = Game().allGameGz;
    // The 60 kills of this run go in ahead of the equal 60 in the list: 90, 80, 70, 60, 60, 50,
    // 40, 30. The run is therefore at place 3, counted from 0, the last place shows 30, and the
    // old 20 drops out.
    progress.historyKillTop = {90, 80, 70, 60, 50, 40, 30, 20};
    progress.weaponOpenMaxDic[GameData::weapon_Sword] = 3;
    Game().thisGameGZ.killCountThisGame = 60;
    Click(*EnterBattle().optionButton);
    Click(*Open<UI_PausePanel>()->gameOverButton);

    UI_GameOverPanel& results = *Ref(Open<UI_GameOverPanel>());
    EXPECT_EQ(results.killCountText->Text(), "60");
    EXPECT_EQ(results.rankPreDic.at(7)->text->Text(), "30");
    for (const auto& [place, entry] : results.rankPreDic)
        EXPECT_EQ(entry->bgImage->color == colors::yellow, place == 3);
    // The sword has been opened up to level 3, so heroes up to that level are drawn in the white
    // material and the rest in the black one.
    for (const auto& [level, row] : RescouresManager::GetConfig<TeammateConfig>()->dic.at(GameData::weapon_Sword)) {
        EXPECT_EQ(results.avaSprAvaDic.at(row.thisName)->material,
                  level <= 3 ? Game().whiteMaterial : Game().blackMaterial);
    }

    Click(*results.yesButton);
    FinishLoading();
    EXPECT_TRUE(Game().thisGameGZ.isNew);

    Click(*EnterBattle().optionButton);
    Click(*Open<UI_PausePanel>()->gameOverButton);
    // The second run earns no place, so the yellow from the first must have been taken off these
    // same entries.
    for (const auto& [place, entry] : results.rankPreDic) EXPECT_NE(entry->bgImage->color, colors::yellow);
}

TEST_F(BattleScreens, GivingUpStandsWellBelowTheMainMenuAndWeighsLess) {
    Click(*EnterBattle().optionButton);
    const UI_PausePanel& pause = *Ref(Open<UI_PausePanel>());
    // Brings the rectangles up to date before they are measured.
    Canvas::LayOutAll();
    const auto area = [](const Button& button) { return button.GetNode().Get<UiRect>()->OnCanvas(); };
    const Rect mainMenu = area(*pause.backMainMenuButton);
    const Rect giveUp = area(*pause.gameOverButton);
    // The y axis points up, so this is the gap from the lower edge of the upper button to the
    // upper edge of the lower one. It must be at least one touch target wide, so that a finger
    // does not hit both.
    EXPECT_GE(mainMenu.min.y - giveUp.max.y, kit::kLeastTouchSize);
    EXPECT_LT(giveUp.Size().x, mainMenu.Size().x);
    EXPECT_LT(giveUp.Size().y, mainMenu.Size().y);
}

TEST_F(BattleScreens, EveryScreenFitsInBothLanguagesWithItsLargestNumbers) {
    for (const int language : {0, 1}) {
        Game().gameSettingGz.languageState = language;
        Game().SetLanguage();
        // The large numbers are set before the screens open, so that they are part of the layout
        // being checked.
        Game().allGameGz.money = 9'999'999;
        Game().thisGameGZ.getCoinThisGame = 999'999;
        Game().thisGameGZ.killCountThisGame = 99'999;

        UI_VampirePanel& survival = EnterSurvival();
        survival.KillBossSet(true);
        survival.DangerTipsSet(1, 10);
        survival.LvTimeSet(300, 300);
        ExpectSoundLayout(survival);
        LeaveBattle();

        UI_BattleMainPanel& hud = EnterBattle();
        hud.DangerTipsSet(1, 10);
        hud.TimeOverTextSet(150, colors::yellow);
        hud.WinDelayTimeTextSet(12);
        ExpectSoundLayout(hud);
        ExpectSoundLayout(*UISystem::Show<UI_PausePanel>());
        ExpectSoundLayout(*UISystem::Show<UI_GiveUpExtraTeammatePanel>());
        ExpectSoundLayout(*UISystem::Show<UI_WinPanel>());
        ExpectSoundLayout(*UISystem::Show<UI_GameOverPanel>());
        hud.bsm->isTimeOver = true;
        UI_LosePanel& lose = *UISystem::Show<UI_LosePanel>();
        // The tip is random when the window opens, so each of the nine is put in by hand to be
        // measured.
        for (int tip = 1; tip <= 9; ++tip) {
            lose.gameTipsText->SetText(Translate("GameTips/0" + std::to_string(tip)));
            ExpectSoundLayout(lose);
        }
        // Five windows now lie over the display, so the test goes straight to the menu instead of
        // pressing its way through the pause window.
        Game().BackToMainMenu();
        FinishLoading();
    }
}

}  // namespace
