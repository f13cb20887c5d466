#pragma once

#include <optional>

#include "data/records/this_game_gz.h"
#include "engine/ui/control.h"
#include "framework/ui/ui_window_base.h"

/// An empty board for putting the band in order. Nothing in the game opens it.
class UI_SceneTeammateZhengLiPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 2};
    static void Build(engine::Node& node);
};

/// One hero's portrait for that board; a pooled item.
class UI_SceneTeammateZhengLiTeammatePre : public engine::Component {
public:
    static void Build(engine::Node& node);

    void OnCreate() override;
    void Init(std::optional<TeammateGZ> hero);
    void UiSetUpDate();
    void ChooseSet(bool isChoose);
    void UnInit();

    std::optional<TeammateGZ> thisGz;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> thisButton;
    /// Marks the hero who is about to change places.
    engine::Ref<engine::Node> changeGo;
};
