#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_window_base.h"

/// Shows a picture of the story and types out its paragraph.
class UI_StoryIntroducePlan : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = false, .layerNum = 1};
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    /// Begins the page `nowCount`.
    void Anim();
    /// Shows the rest of the paragraph at once.
    void Click();

    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> image;
    std::vector<const engine::Sprite*> imaList;
    std::vector<std::string> contentList;
    int nowCount = -1;
    /// The paragraph is fully shown.
    bool isOver = false;
    engine::Ref<engine::Button> thisButton;
    engine::Tween tw;
};
