#pragma once

#include "engine/ui/control.h"
#include "framework/ui/ui_window_base.h"
#include "screens/dialogs/ui_rank_pre.h"
#include "screens/menu/ui_achievement_pre.h"

/// Lists every achievement, beside the top list of kills.
class UI_AchievementPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 3};
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;
    /// Lets every row find its parts.
    void PreSet();

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Node> preTran;
    /// The rows, by achievement.
    engine::OrderedMap<std::string, engine::Ref<UI_AchievementPre>> dic;
    engine::Ref<engine::Node> UI_RankPreTran;
    UI_RankPre::Places rankPreDic;
};
