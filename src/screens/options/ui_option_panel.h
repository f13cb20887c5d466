#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/ui/ui_window_base.h"

struct GameSettingGZ;

/// Edits the player's settings in place, so that each change is felt at once, and saves them when it closes.
class UI_OptionPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 3};
    static void Build(engine::Node& node);

    void OnCreate() override;
    void Init() override;
    void OnShow() override;
    void OnClose() override;

    void MusicTogEvent(float coe);
    void SoundTogEvent(float coe);
    void SoundButtonEvent();
    void FullScreenTogEvent(bool isOn);
    void ScreenResolutionDropDownEvent(int id);
    void LanguageDropDownEvent(int id);
    void CloseButtonEvent();

    engine::Ref<engine::Slider> musicSli;
    engine::Ref<engine::Label> musicText;
    engine::Ref<engine::Slider> soundSli;
    engine::Ref<engine::Button> soundButton;
    engine::Ref<engine::Label> soundText;
    /// These two are stored but change nothing on the screen, so they are hidden.
    engine::Ref<engine::Toggle> fullScreenTog;
    engine::Ref<engine::Dropdown> ResolutionDropDown;
    engine::Ref<engine::Dropdown> languageDropDown;
    engine::Ref<engine::Button> closeButton;
    /// The game manager's record.
    GameSettingGZ* gs = nullptr;

private:
    void RemoveHandlers();
};
