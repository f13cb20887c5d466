/*
 * Lays out the options in rows and ties their controls straight to the game manager's settings
 * record. Init fetches the pointer to that record, OnShow copies its values into the controls and
 * then starts listening, and each handler writes its change back and, where needed, has it
 * applied. OnClose stops listening and saves. Init must therefore come before OnShow, which
 * dereferences the pointer.
 */
#include "screens/options/ui_option_panel.h"

#include "data/config/data_config.h"
#include "data/gamedata/tunables.h"
#include "data/resources/rescoures_manager.h"
#include "flow/game/game_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/audio/audio_system.h"
#include "screens/kit/kit.h"

using namespace engine;
using VelkFrame::AudioSystem;

namespace {

constexpr float kRowHeight = 72;

// Gives the top of a row, measured down from the top of the dialog. Rows 0, 1 and 2 start at -66,
// -152 and -238; with a height of 72 that leaves gaps of 14.
float RowY(int row) {
    return -66 - 86 * static_cast<float>(row);
}

/// The icon and the name on the left of a row. Gives the name.
Label& BuildRowHead(Node& panel, int row, std::string_view icon, std::string_view term) {
    Node& head = AddRect(panel, "Row", At(anchor::topLeft, {46, RowY(row)}, {200, kRowHeight}));
    kit::Medallion(head, icon, At(anchor::left, {0, 0}, Vec2(58)), kit::Surface::Ebony);
    return kit::Caption(head, term, Fill(70, 0, 0, 0), kit::style::paperHeading.Sized(26).Left());
}

Placement ControlOfRow(int row, float width) {
    // The row's head ends at 46 + 200 = 246, so the control starts just right of it.
    return At(anchor::topLeft, {250, RowY(row)}, {width, kRowHeight});
}

std::vector<std::string> LanguageNames() {
    const auto& languages = RescouresManager::GetConfig<DataConfig>()->languageDic;
    std::vector<std::string> names;
    // The names are listed by id because the list position is what gets stored as languageState.
    // The ids must run from 0 without a gap, as the loop looks up each one below the size.
    for (int id = 0; id < std::ssize(languages); ++id) names.push_back(languages.at(id));
    return names;
}

}  // namespace

void UI_OptionPanel::Build(Node& node) {
    auto& self = node.Add<UI_OptionPanel>();
    Node& panel = kit::Dialog(node, "Options/Title", {720, 370});
    self.closeButton = kit::CloseButton(panel);

    self.musicText = BuildRowHead(panel, 0, "ui/icons/note", "Options/Music");
    self.musicSli = kit::DragSlider(panel, "Music", ControlOfRow(0, 350));
    self.soundText = BuildRowHead(panel, 1, "ui/icons/speaker", "Options/Sound");
    self.soundSli = kit::DragSlider(panel, "Sound", ControlOfRow(1, 350));
    self.soundButton =
        kit::IconButton(panel, "ui/icons/play", At(anchor::topRight, {-46, RowY(1) - 4}, Vec2(64)), kit::Tone::Jade);

    Node& display = AddRect(panel, "Display");
    self.fullScreenTog =
        kit::CheckBox(display, "Options/FullScreen", At(anchor::topLeft, {46, RowY(3)}, {200, kRowHeight}));
    // The position in the list is stored as resolutionKindId, so the names below must match the
    // resolution kinds in number and order.
    static_assert(GameData::resolutionKindCount == 4);
    self.ResolutionDropDown = kit::DropdownList(display, "Resolution", ControlOfRow(3, 350),
                                                {"1280 × 720", "1600 × 900", "1920 × 1080", "2560 × 1440"});
    // Row 3 would reach 324 + 72 = 396 units down, past the dialog's height of 370, so showing
    // these two also calls for a taller dialog.
    self.fullScreenTog->GetNode().SetActive(false);
    self.ResolutionDropDown->GetNode().SetActive(false);

    BuildRowHead(panel, 2, "ui/icons/globe", "Options/Language");
    self.languageDropDown = kit::DropdownList(panel, "Language", ControlOfRow(2, 350), LanguageNames());
}

void UI_OptionPanel::OnCreate() {
    kit::WireSounds(*closeButton, 0, 0);
}

void UI_OptionPanel::Init() {
    UI_WindowBase::Init();
    // A pointer and not a copy: the handlers change the very record that the manager applies and
    // saves.
    gs = &GameManager::Instance->gameSettingGz;
}

void UI_OptionPanel::OnShow() {
    UI_WindowBase::OnShow();
    // The controls take their values while nobody listens, even if the window was open already.
    RemoveHandlers();
    musicSli->SetValue(gs->musicValueCoe);
    // With no listener attached, setting the slider does not reach MusicTogEvent, so the music is
    // brought up to date here.
    AudioSystem::UpdateBgm();
    soundSli->SetValue(gs->soundValueCoe);
    fullScreenTog->SetOn(gs->isFullScreen);
    ResolutionDropDown->SetValue(gs->resolutionKindId);
    languageDropDown->SetValue(gs->languageState);

    musicSli->onValueChanged.AddListener([this](float coe) { MusicTogEvent(coe); });
    soundSli->onValueChanged.AddListener([this](float coe) { SoundTogEvent(coe); });
    soundButton->onClick.AddListener([this] { SoundButtonEvent(); });
    fullScreenTog->onValueChanged.AddListener([this](bool isOn) { FullScreenTogEvent(isOn); });
    ResolutionDropDown->onValueChanged.AddListener([this](int id) { ScreenResolutionDropDownEvent(id); });
    languageDropDown->onValueChanged.AddListener([this](int id) { LanguageDropDownEvent(id); });
    closeButton->onClick.AddListener([this] { CloseButtonEvent(); });
}

void UI_OptionPanel::OnClose() {
    RemoveHandlers();
    UI_WindowBase::OnClose();
    // The handlers change the record only in memory; this call saves all the changes at once.
    GameManager::Instance->SaveGameSetting();
}

// Has to cover each control that OnShow listens to. One left out would run its handler twice after
// the next showing.
void UI_OptionPanel::RemoveHandlers() {
    musicSli->onValueChanged.RemoveAllListeners();
    soundSli->onValueChanged.RemoveAllListeners();
    soundButton->onClick.RemoveAllListeners();
    fullScreenTog->onValueChanged.RemoveAllListeners();
    ResolutionDropDown->onValueChanged.RemoveAllListeners();
    languageDropDown->onValueChanged.RemoveAllListeners();
    closeButton->onClick.RemoveAllListeners();
}

void UI_OptionPanel::MusicTogEvent(float coe) {
    gs->musicValueCoe = coe;
    AudioSystem::UpdateBgm();
}

void UI_OptionPanel::SoundTogEvent(float coe) {
    // Only stored; the play button beside the slider lets the player hear a test sound.
    gs->soundValueCoe = coe;
}

void UI_OptionPanel::SoundButtonEvent() {
    AudioManager::Instance->TestSoundOnShot();
}

void UI_OptionPanel::FullScreenTogEvent(bool isOn) {
    gs->isFullScreen = isOn;
    GameManager::Instance->SetScreen();
}

void UI_OptionPanel::ScreenResolutionDropDownEvent(int id) {
    gs->resolutionKindId = id;
    GameManager::Instance->SetScreen();
}

void UI_OptionPanel::LanguageDropDownEvent(int id) {
    gs->languageState = id;
    GameManager::Instance->SetLanguage();
}

void UI_OptionPanel::CloseButtonEvent() {
    // The manager closes the window, so its own closing steps are not bypassed.
    GameManager::Instance->CloseOptionPanel();
}
