/*
 * Offers the rest of the game achievements, tutorials, pause, options, language and the store
 * page. The tutorials and the pause share one clock, and closing any of them sets its scale to 1,
 * whatever it was before. Achievement progress and tutorial flags change in memory here and reach
 * the file with a later save of the progress.
 */
#include "data/config/data_config.h"
#include "data/gamedata/names.h"
#include "data/resources/rescoures_manager.h"
#include "engine/text/localisation.h"
#include "engine/time/clock.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/main_menu_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/ui/ui_system.h"
#include "screens/dialogs/ui_pause_panel.h"
#include "screens/options/ui_option_panel.h"
#include "screens/tutorial/ui_teaching01_panel.h"
#include "screens/tutorial/ui_teaching02_panel.h"

using VelkFrame::UISystem;

void GameManager::AddAchievementPro(std::string_view achievementName, int nowPro) {
    constexpr float noticeSeconds = 2;
    AchievementOpenGZ& achievement = allGameGz.achievementOpenDic.at(achievementName);
    // An open achievement keeps its count and gives no second notice.
    if (achievement.isOpen) return;
    const AchievementOpenConfigGZ& row = *achievement.thisGz;
    // With 100 needed, 120 is stored as 100 and opens it; 40 after 60 stores 40, since the count
    // is replaced.
    achievement.openProCount = std::min(nowPro, row.openNeedCount);
    if (nowPro < row.openNeedCount) return;

    achievement.isOpen = true;
    UISystem::AddBeautifulTipsMiddle(engine::Translate(GameData::Joined(GameData::termPrefix_Rank, row.introduceLo)),
                                     row.iconName, engine::colors::yellow, noticeSeconds);
    AudioManager::Instance->AchievementUnlockedAudio();
}

bool GameManager::IsCheckAchievementOpen(std::string_view achievementName) const {
    return allGameGz.achievementOpenDic.at(achievementName).isOpen;
}

void GameManager::Teaching01Enter() {
    UISystem::Show<UI_Teaching01Panel>();
    // The main menu shows the panel with the clock running; elsewhere play stands still behind it.
    if (!MainMenuManager::Instance) engine::Time().timeScale = 0;
}

void GameManager::Teaching01Left() {
    allGameGz.isTeachOver1 = true;
    engine::Time().timeScale = 1;
}

void GameManager::Teaching02Enter() {
    UISystem::Show<UI_Teaching02Panel>();
    engine::Time().timeScale = 0;
}

void GameManager::Teaching02Left() {
    allGameGz.isTeachOver2 = true;
    engine::Time().timeScale = 1;
}

void GameManager::OpenPausePanel() {
    engine::Time().timeScale = 0;
    UISystem::Show<UI_PausePanel>();
}

void GameManager::ClosePausePanel() {
    engine::Time().timeScale = 1;
    UISystem::Close<UI_PausePanel>();
}

void GameManager::OpenOptionPanel() {
    // Leaves the clock alone, so options opened from the pause keep the game stopped.
    UISystem::Show<UI_OptionPanel>();
}

void GameManager::CloseOptionPanel() {
    UISystem::Close<UI_OptionPanel>();
}

void GameManager::SetLanguage() const {
    // The saved language state must be a key of `languageDic`; `LoadRecords` calls this once the
    // settings are in.
    engine::Words().SetLanguage(RescouresManager::GetConfig<DataConfig>()->languageDic.at(gameSettingGz.languageState));
}

void GameManager::SetBgmUI(const std::string& bgmName) {
    UISystem::BGMNameDisplay(bgmName);
}

void GameManager::SteamShop() const {
    engine::World::Current().OpenAddress(storeAddress);
}
