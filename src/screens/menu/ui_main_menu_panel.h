#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/ui/ui_window_base.h"

/// The main menu's buttons and figures. The scenery and the hero wall behind them belong to the scene.
class UI_MainMenuPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 0};
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    /// Shows the chosen difficulty: red when it is the highest that is open, else green.
    void HardLvChooseSet();
    void HardSubButtonEvent();
    void HardAddButtonEvent();

    engine::Ref<engine::Label> newGameText;
    engine::Ref<engine::LocalisedLabel> newGameTextLo;
    engine::Ref<engine::Button> newGameButton;
    /// Marks the start button while no run is under way.
    engine::Ref<engine::Node> newGameTipsGo;
    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> optionButton;
    engine::Ref<engine::Button> achievementButton;
    engine::Ref<engine::Button> exitButton;
    engine::Ref<engine::Button> saySomethingButton;
    engine::Ref<engine::Button> helpMakerButton;
    engine::Ref<engine::Button> teachButton;
    engine::Ref<engine::Label> versionText;
    engine::Ref<engine::CanvasGroup> continueButtonCanvas;
    /// The kills of the best run, and the title that they earn.
    engine::Ref<engine::Label> killCountText;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::LocalisedLabel> jobLo;
    engine::Ref<engine::Node> hardChooseGo;
    engine::Ref<engine::Button> hardSubButton;
    engine::Ref<engine::Button> hardAddButton;
    engine::Ref<engine::Label> hardChooseText;
    engine::Ref<engine::Slider> heroOpenBar;
    engine::Ref<engine::Label> heroOpenPro;
    engine::Ref<engine::Button> qQGroupButton;
    engine::Ref<engine::Button> steamShopAddressButton;
    engine::Ref<engine::Button> audioPlayerButton;

private:
    struct Entry {
        engine::Button& button;
        int sound;
        std::function<void()> action;
    };
    /// Every button, with its sound and what it does while the window is open.
    std::vector<Entry> Entries();
};
