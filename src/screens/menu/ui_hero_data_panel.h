#pragma once

#include "engine/ui/toggle.h"
#include "framework/ui/ui_window_base.h"

/// A gallery of heroes with a tab for each realm. Nothing in the game opens it, and its tabs change nothing.
class UI_HeroDataPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 1};
    static void Build(engine::Node& node);

    void OnShow() override;
    void OnClose() override;

    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Toggle> shuHan;
    engine::Ref<engine::Toggle> easternWu;
    engine::Ref<engine::Toggle> variousWarlords;
    engine::Ref<engine::Toggle> caoWei;
};
