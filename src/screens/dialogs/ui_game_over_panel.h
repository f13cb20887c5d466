#pragma once

#include <string>

#include "engine/ui/control.h"
#include "framework/ui/ui_window_base.h"
#include "screens/dialogs/ui_rank_pre.h"

struct TeammateConfig;

/// Closes a run: the heroes met so far, the run's totals, and its place in the top list.
class UI_GameOverPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 3};
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;

    /// Ends the run through the manager of the scene.
    void ButtonBackMainMenu();

    /// Has a child for every hero, named after it; the first child of its first child is the portrait.
    engine::Ref<engine::Node> avaTran;
    engine::OrderedMap<std::string, engine::Ref<engine::Image>> avaSprAvaDic;
    engine::Ref<engine::Label> getCoinText;
    engine::Ref<engine::Label> killCountText;
    engine::Ref<engine::Label> lvText;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Node> UI_RankPreTran;
    UI_RankPre::Places rankPreDic;

private:
    /// Fills `avaTran`: a column for each weapon kind and a row for each level.
    void AvaInit(const TeammateConfig& tc);
};
