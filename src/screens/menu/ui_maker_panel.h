/*
 * Declares a cached window in layer 3, above the main menu's layer 0, with one control to close
 * it.
 */
#pragma once

#include "engine/ui/control.h"
#include "framework/ui/ui_window_base.h"

/// Shows the makers' card.
class UI_MakerPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 3};
    static void Build(engine::Node& node);

    void OnCreate() override;

    engine::Ref<engine::Button> closeButton;
};
