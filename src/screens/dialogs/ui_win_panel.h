#pragma once

#include "engine/graphics/particle_system.h"
#include "framework/ui/ui_window_base.h"

/// Celebrates a won battle, until any key or touch leaves it.
class UI_WinPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 3};
    static void Build(engine::Node& node);

    void OnCreate() override { OnClose(); }
    void OnShow() override;
    void OnClose() override;
    void Update() override;

    /// Leaves the battle.
    void ButtonEvent();

    engine::Ref<engine::ParticleSystem> pa;

private:
    /// Lines up the heroes who came through.
    void ShowBand();
    /// The cheering band stands in for the band on the field, which would show through the shade as a faint second
    /// one beside it.
    static void ShowFieldBand(bool isShown);

    engine::Ref<engine::Node> band;
};
