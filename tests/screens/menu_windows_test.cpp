/*
 * Opens the windows of the main menu and checks their layout and their figures. One test fills the
 * progress with long numbers and audits the windows in both languages. The other follows a single
 * achievement through two openings of its window. Both edit the progress held by Game() before the
 * windows that show it are opened.
 */
#include "engine/text/localisation.h"
#include "screens/menu/ui_achievement_panel.h"
#include "screens/menu/ui_choose_first_hero_panel.h"
#include "screens/menu/ui_hero_data_panel.h"
#include "screens/menu/ui_main_menu_panel.h"
#include "screens/menu/ui_maker_panel.h"
#include "screens/menu/ui_rank_panel.h"
#include "screens/menu/ui_scene_teammate_zheng_li_panel.h"
#include "support/game_fixture.h"

using namespace engine;
using VelkFrame::UISystem;

namespace {

class MenuWindows : public GameFixture {
protected:
    template <class... Windows>
    void ExpectSoundLayouts() {
        // Takes a type_info so that one lambda serves the whole pack. The comma fold runs it from
        // left to right, so a window is closed before the next is shown.
        const auto audit = [this](const std::type_info& type) {
            const auto* window = UISystem::Show(type);
            Step();
            ExpectSoundLayout(*window);
            UISystem::Close(type);
        };
        (audit(typeid(Windows)), ...);
    }
};

TEST_F(MenuWindows, HoldInBothLanguagesWithTheLongestFigures) {
    for (const char* language : {"English", "简体中文"}) {
        SCOPED_TRACE(language);
        Start();
        Words().SetLanguage(language);
        AllGameGZ& progress = Game().allGameGz;
        progress.hardMaxLvOpen = 12;
        // Keeps the length of the list and only widens its entries to five digits.
        progress.historyKillTop.assign(progress.historyKillTop.size(), 88888);
        progress.weaponOpenMaxDic[GameData::weapon_Knife] = 6;
        for (auto& [name, record] : progress.achievementOpenDic) {
            record.isOpen = true;
            // A full count gives the longest progress text: where 30 are needed it reads 30/30,
            // not 3/30.
            record.openProCount = record.thisGz->openNeedCount;
        }
        Enter(GameData::sceneName_MainMenu);

        ExpectSoundLayout(*Open<UI_MainMenuPanel>());
        ExpectSoundLayouts<UI_ChooseFirstHeroPanel, UI_AchievementPanel, UI_MakerPanel, UI_HeroDataPanel, UI_RankPanel,
                           UI_SceneTeammateZhengLiPanel>();
        // TearDown stops the game again after the last round, so Stop must bear two calls in a
        // row.
        Stop();
    }
}

TEST_F(MenuWindows, AchievementsShowTheRecordAsItStandsAtEachOpening) {
    Start();
    Enter(GameData::sceneName_MainMenu);
    const Button& openButton = *Open<UI_MainMenuPanel>()->achievementButton;
    AchievementOpenGZ& record = Game().allGameGz.achievementOpenDic.at(GameData::achievementOpen_JumpLv);
    const int needed = record.thisGz->openNeedCount;
    record.openProCount = 3;
    Game().allGameGz.historyKillTop[1] = 77;

    Click(openButton);
    const UI_AchievementPanel& window = *Open<UI_AchievementPanel>();
    // The reference is used again after the window has been closed and reopened, which works only
    // because this window is cached.
    const UI_AchievementPre& row = *window.dic.at(GameData::achievementOpen_JumpLv);
    EXPECT_EQ(window.dic.size(), Game().allGameGz.achievementOpenDic.size());
    EXPECT_EQ(row.nameText->Text(), Translate("Rank/" + record.thisGz->introduceLo));
    EXPECT_EQ(row.proText->Text(), "3/" + std::to_string(needed));
    // The cast matters: in whole numbers 3 / needed would be 0 for any need above 3.
    EXPECT_FLOAT_EQ(row.proImage->fillAmount, 3 / static_cast<float>(needed));
    EXPECT_EQ(row.stateText->color, colors::red);
    EXPECT_EQ(window.rankPreDic.at(1)->text->Text(), "77");
    EXPECT_FALSE(CanClick(openButton));

    Click(*window.closeButton);
    // Changed while the window is closed, so the green text can only come from the second opening.
    record.isOpen = true;
    Click(openButton);
    EXPECT_EQ(row.stateText->Text(), Translate("Rank/LockedOpen"));
    EXPECT_EQ(row.stateText->color, colors::green);
}

}  // namespace
