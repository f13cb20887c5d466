/*
 * Connects the main menu's controls to the managers and fills in its figures. Entries() is the one
 * table of buttons: OnCreate takes the sounds from it, OnShow the click actions, and OnClose uses
 * it to remove the listeners again. The texts, the difficulty and the hero bar are read afresh
 * from the managers in OnShow, so both managers must exist by then.
 */
#include "screens/menu/ui_main_menu_panel.h"

#include "data/gamedata/game_data.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/main_menu_manager.h"
#include "screens/kit/kit.h"
#include "screens/overlays.h"

// Dereferences each button listed, so Build must have set them all, the hidden ones included. A
// button added here gets its sound, its action and its clean-up together.
std::vector<UI_MainMenuPanel::Entry> UI_MainMenuPanel::Entries() {
    return {
        {*newGameButton, 2, [] { MainMenuManager::Instance->StartNewGameEvent(); }},
        {*shopButton, 1, [] { MainMenuManager::Instance->ShoppingEvent(); }},
        {*optionButton, 1, [] { MainMenuManager::Instance->OptionEvent(); }},
        {*achievementButton, 1, [] { MainMenuManager::Instance->AchievementEvent(); }},
        {*exitButton, 1, [] { MainMenuManager::Instance->ExitEvent(); }},
        {*saySomethingButton, 1, [] { MainMenuManager::Instance->SaySomethingEvent(); }},
        {*helpMakerButton, 1, [] { MainMenuManager::Instance->MakerPlan(); }},
        {*audioPlayerButton, 1, [] { MainMenuManager::Instance->EnterPlayerAudioEvent(); }},
        {*hardSubButton, 0, [this] { HardSubButtonEvent(); }},
        {*hardAddButton, 0, [this] { HardAddButtonEvent(); }},
        {*teachButton, 1, [] { GameManager::Instance->Teaching01Enter(); }},
        {*qQGroupButton, 0, [] { GameManager::Instance->QQGroup(); }},
        {*steamShopAddressButton, 0, [] { GameManager::Instance->SteamShop(); }},
    };
}

void UI_MainMenuPanel::OnCreate() {
    // OnShow changes these two texts by term through their bindings, so the bindings must be
    // fetched first.
    newGameTextLo = kit::BindingOf(*newGameText);
    jobLo = kit::BindingOf(*titleText);
    for (const Entry& entry : Entries()) kit::WireSounds(entry.button, entry.sound, entry.sound);
}

void UI_MainMenuPanel::OnShow() {
    UI_WindowBase::OnShow();
    // Over the roof of the heroes' board, or the sky where the screen is narrow: the bottom row is all buttons.
    PlaceMusicBanner(engine::anchor::topRight, {-10, -8});
    const MainMenuManager& menu = *MainMenuManager::Instance;
    const AllGameGZ& progress = GameManager::Instance->allGameGz;
    const bool isNew = GameManager::Instance->thisGameGZ.isNew;

    newGameTextLo->SetTerm(isNew ? "MainMenu/StartGame" : "MainMenu/ContineGame");
    newGameTipsGo->SetActive(isNew);
    killCountText->SetText(std::to_string(progress.historyKillTop.front()));
    jobLo->SetTerm(GameData::Joined(GameData::termPrefix_KillTitle, menu.killTitle));
    audioPlayerButton->GetNode().SetActive(menu.isAudioPlayOpen);

    HardLvChooseSet();
    // The arrows need a fresh run and a second open level: with hardMaxLvOpen at 1 there is
    // nothing to choose, and a run under way keeps its difficulty on view without them.
    const bool canChoose = isNew && progress.hardMaxLvOpen > 1;
    hardChooseGo->SetActive(true);
    hardSubButton->GetNode().SetActive(canChoose);
    hardAddButton->GetNode().SetActive(canChoose);

    // Without the casts the integer division would give 0 until every hero is open; 5 of 20 now
    // gives 0.25.
    heroOpenBar->SetValue(static_cast<float>(menu.openCount) / static_cast<float>(menu.allCount));
    kit::ShowProgress(*heroOpenPro, menu.openCount, menu.allCount);

    // The table is a temporary built for this loop, so its actions can be moved out.
    for (Entry& entry : Entries()) entry.button.onClick.AddListener(std::move(entry.action));
}

void UI_MainMenuPanel::OnClose() {
    UI_WindowBase::OnClose();
    for (const Entry& entry : Entries()) entry.button.onClick.RemoveAllListeners();
}

void UI_MainMenuPanel::HardLvChooseSet() {
    const int chosen = MainMenuManager::Instance->chooseHardLv;
    const bool isHighest = chosen == GameManager::Instance->allGameGz.hardMaxLvOpen;
    hardChooseText->SetText(std::to_string(chosen));
    hardChooseText->color = isHighest ? engine::colors::red : engine::colors::green;
}

void UI_MainMenuPanel::HardSubButtonEvent() {
    MainMenuManager::Instance->SubHardLv();
}

void UI_MainMenuPanel::HardAddButtonEvent() {
    MainMenuManager::Instance->AddHardLv();
}
