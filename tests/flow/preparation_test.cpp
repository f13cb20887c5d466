/*
 * Checks the camp between battles: boost offers after a survival level, jumping ahead, the level
 * track and the band, and the ways out to a battle, the shop or the menu. Most tests shape the
 * run's records first, then call Arrive(), which begins a run and enters the camp, and then click
 * through the panel. Records outlive a visit, so a test that visits several times must reset the
 * boosts and the list of levels whose offer is used up. Config tables supply the level numbers,
 * which keeps the cases tied to the data.
 */
#include <set>

#include "battle/heroes/teammate_model_pre.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/managers/vampire_battle_manager.h"
#include "data/config/lv_config.h"
#include "data/resources/rescoures_manager.h"
#include "engine/text/localisation.h"
#include "flow/scenes/battle_ready_manager.h"
#include "flow/scenes/main_menu_manager.h"
#include "screens/dialogs/ui_game_over_panel.h"
#include "screens/dialogs/ui_pause_panel.h"
#include "screens/prep/boost_slots.h"
#include "screens/shop/ui_shop_panel.h"
#include "support/game_fixture.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Preparation : public GameFixture {
protected:
    void SetUp() override { Start(); }

    static BattleReadyManager& Camp() { return *BattleReadyManager::Instance; }
    static UI_BattleReadyPanel& Panel() { return *Camp().panel; }
    static const auto& Levels() { return RescouresManager::GetConfig<LvConfig>()->dic; }
    static int LastLv() { return static_cast<int>(Levels().size()); }
    // Gives the number of the first survival level in the table. The result of the search is
    // dereferenced unchecked, so the table must hold at least one.
    static int SurvivalLv() {
        return std::ranges::find_if(Levels(), [](const auto& level) { return level.second.isVampireLv; })->first;
    }
    static void OpenJumps() { Game().allGameGz.achievementOpenDic.at(GameData::achievementOpen_JumpLv).isOpen = true; }

    void Arrive(int lv, std::size_t heroes = 1) {
        // A camp still standing is taken down before the next is entered. The run is begun before
        // Enter, so that the new camp is built from it; heroes must not exceed the number of
        // weaponKinds, which is indexed unchecked.
        if (BattleReadyManager::Instance) Camp().UnInit();
        std::vector<std::pair<std::string_view, int>> band;
        for (std::size_t i = 0; i < heroes; ++i) band.emplace_back(GameData::weaponKinds[i], 1);
        BeginRun(lv, band);
        Enter(GameData::sceneName_BattleReady);
    }
    /// Leaves only the last `count` boosts able to rise.
    static void FillBoostsBut(std::size_t count) {
        for (std::size_t i = 0; i < GameData::boostKinds.size(); ++i) {
            BattleBuyGZ& boost = Game().thisGameGZ.battleBuyDic.at(GameData::boostKinds[i]);
            // With six kinds and a count of 2, indexes 0 to 3 are set to their highest level and 4
            // and 5 to 0. A count of 0 fills them all.
            boost.lv = i + count < GameData::boostKinds.size() ? boost.thisGz->maxLv : 0;
            boost.isFullLv = boost.lv > 0;
        }
    }
};

TEST_F(Preparation, OffersDifferentBoostsThatCanRiseOnlyAfterASurvivalLevel) {
    const int after = SurvivalLv() + 1;
    struct Case {
        int lv;
        std::size_t canRise, offers;
    };
    // Only the level right after the survival level offers anything, and then the smaller of 3 and
    // the number that can rise: 6 gives 3, 2 gives 2, and 0 hides the offer.
    for (const auto [lv, canRise, offers] :
         {Case{1, 6, 0}, {after - 1, 6, 0}, {after + 1, 6, 0}, {after, 6, 3}, {after, 2, 2}, {after, 0, 0}}) {
        FillBoostsBut(canRise);
        Arrive(lv);
        // Two cards for the same boost would fall together in the set, so its size also proves
        // that the offers differ.
        std::set<const BattleBuyGZ*> offered;
        for (const auto* card : Panel().GetNode().GetAllInTree<UI_GamingBuyPanelPre>()) {
            EXPECT_FALSE(card->thisGz->isFullLv);
            offered.insert(card->thisGz);
        }
        EXPECT_EQ(offered.size(), offers) << "level " << lv << ", " << canRise << " can rise";
        EXPECT_EQ(Panel().offerGo->IsActive(), offers > 0);
    }
}

TEST_F(Preparation, EachOfferRaisesItsOwnBoostAndNoOther) {
    for (const BoostSlot& slot : kBoostSlots) {
        FillBoostsBut(0);
        ThisGameGZ& run = Game().thisGameGZ;
        BattleBuyGZ& boost = run.battleBuyDic.at(slot.kind);
        // All boosts are full except this one, which is made anew, so the offer can hold nothing
        // else and card 0 is known to be this boost.
        boost = BattleBuyGZ(boost.thisGz);
        // The pick in the pass before marked the survival level as used, which would keep the next
        // offer away.
        run.alreadyChooseVampireLvList.clear();
        Arrive(SurvivalLv() + 1);
        // A copy taken before the click: comparing the whole dictionary afterwards shows any
        // change to another boost as well.
        auto expected = run.battleBuyDic;
        expected.at(slot.kind).lv = 1;

        Click(*Panel().buyPanelList.at(0)->thisButton);
        EXPECT_TRUE(run.battleBuyDic == expected) << slot.kind;
        EXPECT_EQ((Panel().*slot.text)->Text(), "1/" + std::to_string(boost.thisGz->maxLv));
        EXPECT_THAT(Panel().buyPanelList, IsEmpty());
    }
}

TEST_F(Preparation, AnOfferNamesItsBoostAsTheBoardOfBoostsDoes) {
    for (const char* language : {"English", "简体中文"}) {
        Words().SetLanguage(language);
        for (const BoostSlot& slot : kBoostSlots) {
            FillBoostsBut(0);
            BattleBuyGZ& boost = Game().thisGameGZ.battleBuyDic.at(slot.kind);
            boost = BattleBuyGZ(boost.thisGz);
            Game().thisGameGZ.alreadyChooseVampireLvList.clear();
            Arrive(SurvivalLv() + 1);
            const Node& cell = *(Panel().*slot.text)->GetNode().Parent();
            EXPECT_EQ(cell.Child("Caption").Get<Label>()->Text(), Panel().buyPanelList.at(0)->introduceText->Text())
                << language << ", " << slot.kind;
        }
    }
}

TEST_F(Preparation, APickedBoostIsSavedTogetherWithItsMark) {
    const std::function<void()> waysToSave[] = {
        [this] {
            Click(*Panel().optionButton);
            Click(*Open<UI_PausePanel>()->backMainMenuButton);
            FinishLoading();
        },
        [this] {
            Click(*Panel().baseCityButton);
            Click(*Open<UI_ShopPanel>()->backButton);
        },
    };
    for (const auto& save : waysToSave) {
        Game().ThisGameOver();
        Arrive(SurvivalLv() + 1);
        // The names in chooseList run in the order of the cards, so entry 1 belongs to card 1. It
        // is read before the click, which clears the cards.
        const std::string picked = Camp().chooseList.at(1);
        Click(*Panel().buyPanelList.at(1)->thisButton);
        save();

        Stop();
        Start();
        // Enter is used rather than Arrive, because Arrive would begin a run over the one just
        // loaded from disk.
        Enter(GameData::sceneName_BattleReady);
        EXPECT_EQ(Game().thisGameGZ.battleBuyDic.at(picked).lv, 1);
        EXPECT_THAT(Game().thisGameGZ.alreadyChooseVampireLvList, ElementsAre(SurvivalLv()));
        EXPECT_THAT(Panel().buyPanelList, IsEmpty());
    }
}

TEST_F(Preparation, JumpsOnlyBelowTheBestLevelOfThisDifficulty) {
    Arrive(2);
    EXPECT_FALSE(Panel().jumpGo->IsActive());

    OpenJumps();
    // The visit to level 2 above set the best level of difficulty 1 to 2. From level 1 the jump
    // therefore lands on 2, and there, level with the best, a click gives only the tip.
    Arrive(1);
    EXPECT_FALSE(Panel().jumpLvTipsGo->IsActive());
    Click(*Panel().jumpLvButton);
    EXPECT_THAT(Sounding(), Contains("sound/jump_scene"));
    FinishLoading();
    EXPECT_EQ(Panel().lvText->Text(), "2");
    EXPECT_TRUE(Panel().jumpLvTipsGo->IsActive());
    Click(*Panel().jumpLvButton);
    EXPECT_THAT(ShownTexts(), Contains(Translate(GameData::E_UI_JumpLvTips)));
    EXPECT_EQ(Game().thisGameGZ.lv, 2);

    // The best level is kept for each difficulty, so the 2 reached at difficulty 1 opens no jump
    // at difficulty 2.
    Game().thisGameGZ.hardLv = 2;
    Arrive(1);
    EXPECT_FALSE(Camp().isCanJumpLv);
    Arrive(SurvivalLv());
    EXPECT_FALSE(Panel().jumpGo->IsActive());
    EXPECT_EQ(Game().allGameGz.everyLvMaxLvDic.at(1), 2);
    EXPECT_EQ(Game().allGameGz.everyLvMaxLvDic.at(2), SurvivalLv());
}

TEST_F(Preparation, ShowsTheTrackAndTheBandWithNothingLeftOfTheVisitBefore) {
    // The larger band at the last level comes first, so that any marker, portrait or model left
    // over would upset the smaller counts below.
    Arrive(LastLv(), 8);
    EXPECT_TRUE(Panel().lastLvTipsGo->IsActive());
    Arrive(3, 4);
    EXPECT_FALSE(Panel().lastLvTipsGo->IsActive());

    std::string track;
    for (const auto* marker : Panel().GetNode().GetAllInTree<UI_LvProPre>()) {
        track += marker->complete->IsActive() ? '#' : marker->ing->IsActive() ? '>' : '.';
    }
    EXPECT_EQ(track, "##>" + std::string(Levels().size() - 3, '.'));
    EXPECT_EQ(Panel().GetNode().GetAllInTree<UI_BattleReadyAvaPre>().size(), 4u);
    std::vector<float> places;
    for (const auto& model : Camp().modelList) places.push_back(model->GetNode().Position().x);
    // Four models stand one unit apart around the middle, at 1.5 - i for i from 0 to 3. These
    // values are exact as floats, so plain equality will do.
    EXPECT_THAT(places, ElementsAre(1.5f, 0.5f, -0.5f, -1.5f));
}

TEST_F(Preparation, StartsTheLevelsKindOfBattleAndForfeitsAnUntakenOffer) {
    Arrive(SurvivalLv() + 1);
    Click(*Panel().startGameButton);
    FinishLoading();
    ASSERT_TRUE(BattleSceneManager::Instance);
    // Starting the battle without a pick marks the survival level just as a pick does, so the
    // offer does not return.
    EXPECT_THAT(Game().thisGameGZ.alreadyChooseVampireLvList, ElementsAre(SurvivalLv()));

    // Arrive takes down only a camp, so the battle has to be ended here by hand.
    BattleSceneManager::Instance->UnInit();
    Arrive(SurvivalLv());
    Click(*Panel().startGameButton);
    FinishLoading();
    EXPECT_TRUE(VampireBattleManager::Instance);
}

TEST_F(Preparation, GivingUpRanksTheRunAndEndsItOnlyAfterTheResults) {
    Game().thisGameGZ.killCountThisGame = 77;
    Arrive(3);
    Click(*Panel().optionButton);
    Click(*Open<UI_PausePanel>()->gameOverButton);
    // The kills enter the ranking as soon as the player gives up, while the run keeps its level
    // until the results are confirmed.
    EXPECT_EQ(Game().allGameGz.historyKillTop.at(0), 77);
    EXPECT_EQ(Game().thisGameGZ.lv, 3);

    Click(*Open<UI_GameOverPanel>()->yesButton);
    FinishLoading();
    EXPECT_TRUE(MainMenuManager::Instance);
    EXPECT_TRUE(Game().thisGameGZ.isNew);
}

TEST_F(Preparation, FitsEveryScreenInBothLanguages) {
    OpenJumps();
    Game().allGameGz.money = Game().allGameGz.killCount = 9'999'999;
    // The language that the settings hold, as the options set it: a locale counts only on the first start.
    for (const auto& [language, name] : {std::pair{0, "English"}, std::pair{1, "简体中文"}}) {
        Game().gameSettingGz.languageState = language;
        Game().SetLanguage();
        // Without this stop, a language that failed to change would have the same words measured
        // twice.
        ASSERT_EQ(engine::Words().Language(), name);
        // One level shows the boost offer and the other the tip for the last level; eight heroes
        // fill the band in both.
        for (const int lv : {SurvivalLv() + 1, LastLv()}) {
            Arrive(lv, 8);
            ExpectSoundLayout(Panel());
        }
    }
}

}  // namespace
