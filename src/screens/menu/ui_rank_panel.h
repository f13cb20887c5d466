#pragma once

#include "framework/ui/ui_window_base.h"

/// An empty board for a ranking. Nothing in the game opens it.
class UI_RankPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 3};
    static void Build(engine::Node& node);
};
