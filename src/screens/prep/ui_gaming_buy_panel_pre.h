#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

struct BattleBuyGZ;

/// The card of one free boost on offer.
class UI_GamingBuyPanelPre : public engine::Component {
public:
    /// In canvas units.
    static constexpr engine::Vec2 kSize{276, 100};

    static void Build(engine::Node& node);

    void OnCreate() override;
    void Init(const BattleBuyGZ& boost);
    void UnInit();
    void UiSet();
    /// Takes this boost, which ends the offer.
    void ButtonSet();

    const BattleBuyGZ* thisGz = nullptr;
    engine::Ref<engine::Label> introduceText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Label> coeText;
    engine::Ref<engine::Label> proText;
    engine::Ref<engine::Button> thisButton;
};
