/*
 * Plays the shop as a visitor from the camp: entering by the city button, choosing cards, buying
 * levels and leaving again. Purchases are followed through the money, the price, the property
 * totals and the texts of the window, then through the camp panel and a restart to the save.
 * Further tests check that tips, captions and cards fit in both languages and on several screen
 * sizes. Tests often set the money directly, which does not redraw the window, so they choose a
 * card or press a button before reading it.
 */
#include "engine/text/localisation.h"
#include "engine/ui/canvas.h"
#include "flow/scenes/battle_ready_manager.h"
#include "flow/scenes/shopping_manager.h"
#include "framework/ui/ui_tips_item.h"
#include "screens/kit/buttons.h"
#include "screens/prep/ui_battle_ready_panel.h"
#include "screens/shop/ui_shop_panel.h"
#include "support/game_fixture.h"

namespace {

using namespace engine;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;

class Shop : public GameFixture {
protected:
    void SetUp() override {
        Start();
        BeginRun();
        Enter(GameData::sceneName_BattleReady);
    }

    static AllGameGZ& Progress() { return Game().allGameGz; }
    static UI_ShopPanel& Window() { return *Ref(Open<UI_ShopPanel>()); }
    void Visit() { Click(*BattleReadyManager::Instance->panel->baseCityButton); }
    void Choose(std::string_view key) { Click(*Window().uI_ShopChooseUpPreDic.at(key)->thisToggle); }
};

TEST_F(Shop, SellsLevelsUntilTheMoneyOrTheLevelsRunOut) {
    // A copy, so the shared configuration keeps its own values.
    ShoppingConfigGZ row = *Progress().shoppingDic.at(GameData::shopping_swordLvUp).thisGz;
    row.lvMax = 2;
    row.priceOri = 100;
    row.propertyUpDicList.assign(2, {});
    row.propertyUpDicList[0][std::string(GameData::propertyName_swordHp)] = {2, false, "Hp"};
    row.propertyUpDicList[1][std::string(GameData::propertyName_swordHp)] = {0.5f, false, "Hp"};
    row.propertyUpDicList[1][std::string(GameData::propertyName_swordCd)] = {-0.1f, true, "Cd"};
    // The new record is built from the address of the local row, which must therefore outlive the
    // running game.
    Progress().shoppingDic.at(GameData::shopping_swordLvUp) = ShoppingGZ(&row);
    Visit();
    // The text at level 0 lists the entries of both dictionaries, as one purchase grants them all:
    // 2 + 0.5 health and 10% off the cooldown.
    EXPECT_EQ(Window().chooseContentText->Text(), "Health +2 Health +0.5 Cooldown -10% ");

    struct Press {
        int money;
        std::string_view tip;
        int left;
        const char *level, *price;
        float health;
    };
    // The price doubles with the level: 100, 200, 400. With 99 the first level is refused, with
    // exactly 100 it is sold and leaves 0, and 900 - 200 leaves 700. At level 2 of 2 the press
    // costs nothing. Health grows by 2.5 a level.
    for (const Press& press : {Press{99, GameData::NoMoney, 99, "0/2", "100", 0},
                               {100, GameData::UpLv, 0, "1/2", "200", 2.5f},
                               {900, GameData::UpLv, 700, "2/2", "400", 5},
                               {900, GameData::FullLv, 900, "2/2", "400", 5}}) {
        // Lets earlier tips and sounds run out; the second and third press give the same tip, so
        // an old one could pass for the new.
        Run(3);
        Progress().money = press.money;
        Click(*Window().upButton);
        EXPECT_THAT(ShownTexts(), Contains(Translate(press.tip)));
        // Expects the error sound exactly once when money is short and not at all otherwise.
        EXPECT_EQ(std::ranges::count(Sounding(), "sound/error"), press.tip == GameData::NoMoney);
        EXPECT_EQ(Progress().money, press.left);
        EXPECT_EQ(ShoppingManager::Instance->choosingPre->lvText->Text(), press.level);
        EXPECT_EQ(Window().upPriceText->Text(), press.price);
        EXPECT_FLOAT_EQ(Progress().shopPropertyUpDic.at(GameData::propertyName_swordHp), press.health);
    }
    // Shows 700 although the last round set the money to 900: that press sold nothing, so the
    // label keeps the figure of the last sale.
    EXPECT_EQ(Window().moneyText->Text(), "700");
    EXPECT_EQ(Window().chooseContentText->Text(), Translate("Shop/FullLv"));
    // Health is named by two entries, and both print the common total of 5; the cooldown adds up
    // to -20%.
    EXPECT_EQ(Window().chooseAllContentText->Text(), "So far: Health +5 Health +5 Cooldown -20% ");

    // Takes the choice away, so the next press has nothing to sell.
    ShoppingManager::Instance->CloseSet(*ShoppingManager::Instance->choosingPre);
    Click(*Window().upButton);
    EXPECT_THAT(ShownTexts(), Contains(Translate(GameData::NoChoose)));
    // Stops here while row is still alive; TearDown would come only after it has gone out of
    // scope.
    Stop();
}

TEST_F(Shop, NamesTheAttackIntervalAsTheCampsBoostDoes) {
    // Both shorten the interval between a hero's attacks, so a player who meets the one must know it for the other.
    Visit();
    for (const char* language : {"English", "简体中文"}) {
        Words().SetLanguage(language);
        Step();
        // Choosing another card first makes the next choice a real change, so the description is
        // written anew in the current language.
        Choose(GameData::shopping_boomLv);
        Choose(GameData::shopping_swordLvUp);
        const Node& cell = *BattleReadyManager::Instance->panel->attCdUpLv->GetNode().Parent();
        const std::string& boost = cell.Child("Caption").Get<Label>()->Text();
        // Allows the value to follow the caption with or without a space, as the two languages may
        // differ in this.
        EXPECT_THAT(Window().chooseContentText->Text(), AnyOf(HasSubstr(boost + "-"), HasSubstr(boost + " -")))
            << language;
    }
}

TEST_F(Shop, LeavingUpdatesTheCampSavesAndRemembersTheCard) {
    // Enough for one level and 7 over, a remainder that is easy to recognise in the camp and in
    // the save.
    Progress().money = Progress().shoppingDic.at(GameData::shopping_boomLv).price + 7;
    Visit();
    Choose(GameData::shopping_boomLv);
    EXPECT_THAT(Sounding(), Contains("sound/tog_2"));
    Click(*Window().upButton);
    Step();
    EXPECT_EQ(BattleReadyManager::Instance->panel->coinText->Text(), "7") << "behind the open shop";
    Click(*Window().backButton);
    EXPECT_EQ(BattleReadyManager::Instance->panel->coinText->Text(), "7");
    Visit();
    EXPECT_EQ(ShoppingManager::Instance->choosingPre->GetNode().name, GameData::shopping_boomLv);

    Stop();
    // Reads the save back, which proves that the purchase was stored and not just held in memory.
    Start();
    EXPECT_EQ(Progress().money, 7);
    EXPECT_EQ(Progress().shoppingDic.at(GameData::shopping_boomLv).lv, 1);
    EXPECT_GT(Progress().shopPropertyUpDic.at(GameData::propertyName_bombHurt), 0);
}

TEST_F(Shop, TheUpgradeButtonIsGreyedOutWhileItCannotBuyAndStillAnswers) {
    const int price = Progress().shoppingDic.at(GameData::shopping_swordLvUp).price;
    Progress().money = price - 1;
    Visit();
    Choose(GameData::shopping_swordLvUp);
    EXPECT_FALSE(kit::IsShownUsable(*Window().upButton));
    // Grey is only a look: the button still takes the click and explains the refusal.
    Click(*Window().upButton);
    EXPECT_THAT(ShownTexts(), Contains(Translate(GameData::NoMoney)));

    Progress().money = price;
    // The money was changed behind the window's back; going to another card and returning makes it
    // judge the button again.
    Choose(GameData::shopping_boomLv);
    Choose(GameData::shopping_swordLvUp);
    EXPECT_TRUE(kit::IsShownUsable(*Window().upButton));
    Click(*Window().upButton);
    EXPECT_EQ(Progress().money, 0);
    EXPECT_FALSE(kit::IsShownUsable(*Window().upButton));

    Progress().money = 9'999'999;
    // Counts from 1 because one level was bought above: with a maximum of 5, four more presses
    // reach the top.
    for (int level = 1; level < Window().uI_ShopChooseUpPreDic.at(GameData::shopping_swordLvUp)->thisGz->thisGz->lvMax;
         ++level) {
        Click(*Window().upButton);
    }
    EXPECT_FALSE(kit::IsShownUsable(*Window().upButton)) << "at the top level";
}

TEST_F(Shop, ItsAnswersCoverNothingOfTheChosenItem) {
    Visit();
    // A narrow and a wide screen of the same height, since tips and details share the width.
    for (const engine::Vec2i size : {engine::Vec2i(960, 720), engine::Vec2i(1680, 720)}) {
        World::Current().Resize(size);
        Click(*Window().upButton);
        Step();
        // Brings the rectangles up to date, as they are compared right afterwards.
        Canvas::LayOutAll();
        const Rect details = Window().contentArea->Get<UiRect>()->OnCanvas();
        for (const auto* tip : Game().velkCanvasCamera->GetNode().GetAllInTree<VelkFrame::UITipsItem>()) {
            EXPECT_FALSE(tip->bg->GetNode().Get<UiRect>()->OnCanvas().Overlaps(details)) << "at " << size.x;
        }
    }
}

TEST_F(Shop, TheNamesOnTheCardsKeepClearOfTheirRims) {
    constexpr float kClearance = 10;
    Visit();
    for (const char* language : {"English", "简体中文"}) {
        Words().SetLanguage(language);
        Step();
        Canvas::LayOutAll();
        for (const auto& [key, card] : Window().uI_ShopChooseUpPreDic) {
            const float cardWidth = card->thisToggle->face->Get<UiRect>()->OnCanvas().Size().x;
            const Label& name = *card->nameText;
            // Measure gives the width before scaling, so it is multiplied by the label's scale,
            // taken from the length of a matrix axis. A name of 170 on a card of 200 leaves 15 on
            // either side.
            const float nameWidth = name.Measure().x * glm::length(name.GetNode().WorldMatrix().yAxis);
            EXPECT_GE((cardWidth - nameWidth) / 2, kClearance) << name.Text();
        }
    }
}

TEST_F(Shop, EveryItemFitsEveryScreenInBothLanguages) {
    // Seven digits also put the money label to the test.
    Progress().money = 9'999'999;
    Visit();
    for (const char* language : {"English", "简体中文"}) {
        Words().SetLanguage(language);
        for (const auto& [key, item] : Progress().shoppingDic) {
            Choose(key);
            ExpectSoundLayout(Window());
        }
    }
}

}  // namespace
