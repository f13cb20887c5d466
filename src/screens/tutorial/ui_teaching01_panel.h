#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_window_base.h"

/// Explains the standard battle on five pages, which any key or touch turns.
class UI_Teaching01Panel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = false, .layerNum = 2};
    static constexpr int kPageCount = 5;
    static void Build(engine::Node& node);

    void OnShow() override;
    void Update() override;

    /// Shows the page `id` alone.
    void GoSet();
    /// Turns the page, or ends the tutorial after the last.
    void ButtonEvent();

    /// The pages, each with its texts.
    engine::Ref<engine::Node> pic01, pic02, pic03, pic04, pic05;
    engine::Ref<engine::Label> text01, text02, text03, text04, text05, text06, text07, text08;
    /// Shows where to press; it needs no action, as a press anywhere counts.
    engine::Ref<engine::Button> thisButton;
    /// The page, from 1.
    int id = 1;
};
