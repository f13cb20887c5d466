#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_window_base.h"

/// Explains the survival battle on one page, which any key or touch closes.
class UI_Teaching02Panel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = false, .layerNum = 2};
    static void Build(engine::Node& node);

    void OnShow() override;
    void Update() override;

    /// Ends the tutorial.
    void ButtonEvent();

    engine::Ref<engine::Label> text01, text02;
    /// Shows where to press; it needs no action, as a press anywhere counts.
    engine::Ref<engine::Button> thisButton;
};
