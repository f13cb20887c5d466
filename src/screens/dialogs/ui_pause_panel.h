#pragma once

#include "engine/ui/control.h"
#include "framework/ui/ui_window_base.h"

/// Offers the options, the main menu and giving up, while a battle or its preparation stands still.
class UI_PausePanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 2};
    static void Build(engine::Node& node);

    void OnCreate() override;

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> optionButton;
    engine::Ref<engine::Button> backMainMenuButton;
    /// Has no action, so it is hidden.
    engine::Ref<engine::Button> quitGameButton;
    engine::Ref<engine::Button> gameOverButton;
};
