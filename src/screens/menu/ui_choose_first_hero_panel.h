#pragma once

#include "engine/core/ordered_map.h"
#include "framework/ui/ui_window_base.h"
#include "screens/menu/ui_choose_first_hero_button.h"

/// Opens a new run with a card for each weapon kind that can lead it.
class UI_ChooseFirstHeroPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 1};
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;

    engine::Ref<engine::Node> chooseHeroButtonTran;
    /// The cards, by weapon kind.
    engine::OrderedMap<std::string, engine::Ref<UI_ChooseFirstHeroButton>> chooseHeroDic;
    engine::Ref<engine::Button> backButton;
};
