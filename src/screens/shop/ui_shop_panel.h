#pragma once

#include "engine/core/ordered_map.h"
#include "framework/ui/ui_window_base.h"
#include "screens/shop/ui_shop_choose_up_pre.h"

/// The permanent shop: a card for every item, and what the chosen one gives and costs.
class UI_ShopPanel : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 3};
    static void Build(engine::Node& node);

    void OnCreate() override;
    void OnShow() override;
    void OnClose() override;

    void MoneySet();
    /// Fills the detail area. Only its title follows a later change of language.
    void SetContent(const UI_ShopChooseUpPre& choosePre);

    engine::Ref<engine::Node> uI_ShopChooseUpPreDicTranWeapon;
    engine::Ref<engine::Node> uI_ShopChooseUpPreDicTranProp;
    /// The cards, by item key.
    engine::OrderedMap<std::string, engine::Ref<UI_ShopChooseUpPre>> uI_ShopChooseUpPreDic;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Node> contentArea;
    engine::Ref<engine::Button> upButton;
    engine::Ref<engine::Image> chooseIcon;
    engine::Ref<engine::Label> chooseTitleText;
    engine::Ref<engine::LocalisedLabel> chooseTitleLo;
    /// What one more level gives. Its binding never gets a term.
    engine::Ref<engine::Label> chooseContentText;
    engine::Ref<engine::LocalisedLabel> chooseContentTextLo;
    /// The totals so far.
    engine::Ref<engine::Label> chooseAllContentText;
    engine::Ref<engine::Label> upPriceText;
    engine::Ref<engine::Label> moneyText;
    /// Where the answers to a purchase are shown.
    engine::Ref<engine::Node> answersPlace;
};
