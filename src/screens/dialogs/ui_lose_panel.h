#pragma once

#include "engine/graphics/particle_system.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_window_base.h"

/// Tells why a battle was lost, gives a tip, and offers another try or the run's results.
class UI_LosePanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 3};
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    engine::Ref<engine::ParticleSystem> pa;
    engine::Ref<engine::Label> resultText;
    /// Hidden, as another try costs nothing.
    engine::Ref<engine::Label> replayCostText;
    engine::Ref<engine::Button> gameOverButton;
    engine::Ref<engine::Button> replayButton;
    int replayCost = 0;
    engine::Ref<engine::Label> gameTipsText;
};
