#pragma once

#include <vector>

#include "engine/ui/slider.h"
#include "framework/ui/ui_window_base.h"

/// Covers every change of scene with a picture and a bar.
class UI_LoadSceneAsyncBarPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 4};
    static void Build(engine::Node& node);

    void OnShow() override;
    void OnClose() override;
    void ProUpdate(float pro);

    engine::Ref<engine::Slider> barSlider;
    engine::Ref<engine::Node> roleGo;
    engine::Ref<engine::Image> role;
    /// The pictures that `role` is drawn from.
    std::vector<const engine::Sprite*> bgs;
    /// A second picture, never shown.
    engine::Ref<engine::Node> caverGo;
    engine::Ref<engine::Image> caver;
    std::vector<const engine::Sprite*> cavers;
};
