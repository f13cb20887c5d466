#pragma once

#include "engine/ui/control.h"
#include "framework/ui/ui_window_base.h"

/// Asks the player to confirm that a hero for whom the band has no room stays behind.
class UI_GiveUpExtraTeammatePanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 3};
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    engine::Ref<engine::Button> sureButton;
};

/// Marks an item of that window.
class UI_GiveUpExtraTeammatePre : public engine::Component {};
