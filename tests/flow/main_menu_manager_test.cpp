/*
 * Checks the main menu against the player's progress: the wall of models, the title, the
 * difficulty buttons, the hero cards and the two ways into a run. The fixture starts the game but
 * leaves entering the menu to each test, because the menu takes its state from the records on
 * arrival. A test therefore edits Game() first, calls Arrive(), and then clicks buttons or reads
 * labels. Changing a record later takes another Arrive() before the panel shows it.
 */
#include "flow/scenes/main_menu_manager.h"

#include <algorithm>

#include "battle/heroes/teammate_model_pre.h"
#include "data/config/data_config.h"
#include "data/resources/rescoures_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/text/localisation.h"
#include "screens/menu/ui_choose_first_hero_panel.h"
#include "screens/menu/ui_main_menu_panel.h"
#include "support/game_fixture.h"

using namespace engine;
using namespace GameData;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class MainMenu : public GameFixture {
protected:
    void SetUp() override { Start(); }
    void Arrive() { Enter(sceneName_MainMenu); }
    static MainMenuManager& Menu() { return *MainMenuManager::Instance; }
    static UI_MainMenuPanel& Panel() { return *Menu().panel; }
    // Reads the card from the window for choosing a first hero, so newGameButton must have been
    // clicked before, and the kind must have a card, since at() throws for a missing key.
    static const UI_ChooseFirstHeroButton& Card(std::string_view kind) {
        return *Open<UI_ChooseFirstHeroPanel>()->chooseHeroDic.at(kind);
    }
    // The models are keyed by the name in the hero table, not by kind and level, so the lookup
    // goes from kind to level to thisName and then into modelDic.
    static TeammateModelPre& Model(std::string_view kind, int lv) {
        return *Menu().modelDic.at(RescouresManager::GetConfig<TeammateConfig>()->dic.at(kind).at(lv).thisName);
    }
    static bool IsDark(std::string_view kind, int lv) {
        return Model(kind, lv).bodySprArray.back()->material == Game().blackMaterial;
    }
};

TEST_F(MainMenu, TheWallLightsEachKindUpToItsOpenLevel) {
    Game().allGameGz.weaponOpenMaxDic[weapon_Bow] = 3;
    Arrive();

    // The sword is open to level 1 and the bow to level 3, which gives the 1 + 3 = 4 lit models
    // that the text and the bar below count out of 48.
    EXPECT_FALSE(IsDark(weapon_Sword, 1));
    EXPECT_TRUE(IsDark(weapon_Sword, 2));
    EXPECT_FALSE(IsDark(weapon_Bow, 3));
    EXPECT_TRUE(IsDark(weapon_Bow, 4));
    EXPECT_EQ(Model(weapon_Bow, 4).GetNode().Parent(), Menu().bowModelTran.Get());
    EXPECT_EQ(Model(weapon_Bow, 4).GetNode().LocalPosition(), Vec3(0, 3, 0));
    EXPECT_EQ(Panel().heroOpenPro->Text(), "4/48");
    EXPECT_FLOAT_EQ(Panel().heroOpenBar->Value(), 4.0f / 48);
}

TEST_F(MainMenu, ModelsGoBackToThePoolsFitForBattle) {
    Arrive();
    // The reference is taken before UnInit, so that the checks afterwards look at the very model
    // that hung on the wall and not at one looked up anew.
    TeammateModelPre& lockedAndMirrored = Model(weapon_Spear, 2);
    Menu().UnInit();

    EXPECT_FALSE(lockedAndMirrored.GetNode().IsActiveInTree());
    EXPECT_EQ(lockedAndMirrored.GetNode().LocalScale(), Vec3(1));
    EXPECT_EQ(lockedAndMirrored.faction->LocalScale(), Vec3(1));
    EXPECT_EQ(lockedAndMirrored.bodySprArray.back()->material, Game().whiteMaterial);
    for (const auto& sprite : lockedAndMirrored.bodySprArray) EXPECT_EQ(sprite->color, colors::white);
}

TEST_F(MainMenu, TheTitleIsThatOfTheHighestThresholdReached) {
    const auto& table = RescouresManager::GetConfig<DataConfig>()->killTitleDic;
    std::vector titles(table.begin(), table.end());
    // Sorting by threshold gives the indexes below a meaning whatever order the table has. With
    // thresholds of 0, 10 and 20, for instance, 19 kills would still earn the second title and 20
    // the third.
    std::sort(titles.begin(), titles.end());
    const std::pair<int, std::string> cases[] = {{0, titles[0].second},
                                                 {titles[2].first - 1, titles[1].second},
                                                 {titles[2].first, titles[2].second},
                                                 {titles.back().first * 2, titles.back().second}};
    for (const auto& [bestKills, title] : cases) {
        Game().allGameGz.historyKillTop[0] = bestKills;
        Arrive();
        EXPECT_EQ(Panel().killCountText->Text(), std::to_string(bestKills));
        EXPECT_EQ(Panel().titleText->Text(), Translate("MainMenu/Job/" + title)) << bestKills;
    }
}

TEST_F(MainMenu, DifficultyStepsOnceAClickAndStopsAtBothEnds) {
    Game().allGameGz.hardMaxLvOpen = 3;
    Arrive();
    Arrive();  // The cached window must not bind its buttons twice.

    // The choice goes 1, 1, 2, 3, 3 over these clicks: the first and the last meet an end and give
    // only a notice. Were the buttons bound twice, the first click upwards would already show 3.
    // The run's own hardLv stays at 1, because the choice reaches it when a run starts.
    Click(*Panel().hardSubButton);
    EXPECT_THAT(ShownTexts(), Contains(Translate(minHardLv)));
    Click(*Panel().hardAddButton);
    EXPECT_EQ(Panel().hardChooseText->Text(), "2");
    EXPECT_EQ(Panel().hardChooseText->color, colors::green);
    Click(*Panel().hardAddButton);
    Click(*Panel().hardAddButton);
    EXPECT_THAT(ShownTexts(), Contains(Translate(nextHardLvNotOpen)));
    EXPECT_EQ(Panel().hardChooseText->Text(), "3");
    EXPECT_EQ(Panel().hardChooseText->color, colors::red);
    EXPECT_EQ(Game().thisGameGZ.hardLv, 1);
}

TEST_F(MainMenu, TheDifficultyItselfWearsNoFrameOfTheButtonsBesideIt) {
    Game().allGameGz.hardMaxLvOpen = 3;
    Arrive();
    std::vector<const Sprite*> framed;
    for (const char* look :
         {"ui/plate_ebony", "ui/plate_lacquer", "ui/plate_paper", "ui/button_ebony", "ui/button_red"})
        framed.push_back(LoadSprite(look));
    // Direct children with a Button are the steps at the sides, which may wear a frame. Whatever
    // else is there is searched to its full depth. Sprites are compared by address, so the check
    // depends on LoadSprite giving the same object for the same path.
    for (const auto& part : Panel().hardChooseGo->Children()) {
        if (part->Get<Button>()) continue;
        for (const Image* image : part->GetAllInTree<Image>()) EXPECT_THAT(framed, Not(Contains(image->sprite)));
    }
}

TEST_F(MainMenu, ALockedCardTellsWhatOpensItAsTheHonoursDo) {
    AchievementOpenGZ& honour = Game().allGameGz.achievementOpenDic.at(weapon_Knife);
    for (const char* language : {"English", "简体中文"}) {
        SCOPED_TRACE(language);
        Words().SetLanguage(language);
        // The pass before left the honour open, so it is closed again before the menu is entered
        // in the next language.
        honour.isOpen = false;
        Arrive();
        Click(*Panel().newGameButton);
        const std::string& locked = Card(weapon_Knife).lockedText->Text();
        EXPECT_THAT(locked, HasSubstr(Translate("Rank/" + honour.thisGz->achievementNeedPropertyLo)));
        EXPECT_THAT(locked, HasSubstr(std::to_string(honour.thisGz->openNeedCount)));

        // Once the honour is earned, the kind is found in battle, and only the recruiting is left.
        honour.isOpen = true;
        Arrive();
        Click(*Panel().newGameButton);
        EXPECT_EQ(Card(weapon_Knife).lockedText->Text(), Translate("FirstHero/Locked"));
    }
}

TEST_F(MainMenu, ANewRunStartsWithAnOpenCardAtTheChosenDifficulty) {
    Game().allGameGz.hardMaxLvOpen = 2;
    Game().allGameGz.weaponOpenMaxDic[weapon_Bow] = 3;
    Game().allGameGz.weaponOpenMaxDic[weapon_Axe] = 6;
    Arrive();
    Click(*Panel().hardAddButton);
    Click(*Panel().newGameButton);

    // An open level of 6 does not by itself open the axe's card, whereas the bow's card is open at
    // 3. Clicking a locked card leaves the run new and the window in place, so the bow can still
    // be chosen below.
    EXPECT_FALSE(Card(weapon_Axe).isOpen);
    Click(*Card(weapon_Fan).thisButton);
    EXPECT_THAT(ShownTexts(), Contains(Translate(noOpen)));
    EXPECT_TRUE(Game().thisGameGZ.isNew);

    EXPECT_EQ(Card(weapon_Bow).openProText->Text(), "3/6");
    EXPECT_EQ(std::ssize(Card(weapon_Bow).rangeStarsTran->GetAllInTree<Image>()),
              Game().weaponStarDic.at(weapon_Bow)[3]);
    Click(*Card(weapon_Bow).thisButton);
    FinishLoading();

    const ThisGameGZ& run = Game().thisGameGZ;
    EXPECT_EQ(SceneList().Active().Name(), sceneName_BattleReady);
    EXPECT_FALSE(run.isNew);
    EXPECT_EQ(run.hardLv, 2);
    ASSERT_EQ(run.teamList.size(), 1u);
    EXPECT_EQ(run.teamList[0].thisGZ->bulletKindName, weapon_Bow);
    // The open level of 3 decides the text and the stars on the card, but the hero joins the team
    // at level 1.
    EXPECT_EQ(run.teamList[0].thisGZ->lv, 1);
}

TEST_F(MainMenu, ASavedRunContinuesAtItsOwnDifficulty) {
    BeginRun(4);
    // With 3 open and the run at 2 there would be room to go up, so it is the saved run that
    // blocks the button. The same newGameButton now leads straight to the camp, with no card to
    // choose.
    Game().allGameGz.hardMaxLvOpen = 3;
    Game().thisGameGZ.hardLv = 2;
    Arrive();

    EXPECT_EQ(Panel().newGameText->Text(), Translate("MainMenu/ContineGame"));
    EXPECT_FALSE(Panel().newGameTipsGo->IsActive());
    EXPECT_FALSE(CanClick(*Panel().hardAddButton));
    Click(*Panel().newGameButton);
    FinishLoading();
    EXPECT_EQ(SceneList().Active().Name(), sceneName_BattleReady);
    EXPECT_EQ(Game().thisGameGZ.hardLv, 2);
    EXPECT_EQ(Game().thisGameGZ.teamList.size(), 1u);
}

TEST_F(MainMenu, ChoicesAppearOnlyOnceTheyAreEarned) {
    Arrive();
    EXPECT_FALSE(CanClick(*Panel().audioPlayerButton));
    EXPECT_FALSE(CanClick(*Panel().hardAddButton));

    Game().allGameGz.achievementOpenDic.at(achievementOpen_MusicPlayerOpen).isOpen = true;
    Arrive();
    EXPECT_TRUE(CanClick(*Panel().audioPlayerButton));
}

}  // namespace
