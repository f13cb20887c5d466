#pragma once

#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

struct ShoppingGZ;

/// The card of one shop item; its node is named after the item's key.
class UI_ShopChooseUpPre : public engine::Component {
public:
    static UI_ShopChooseUpPre& AddTo(engine::Node& shelf, std::string_view key, engine::ToggleGroup& group);

    void OnCreate() override;
    /// Shows an item of the permanent record, and becomes the shop's choice if its toggle is on.
    void UiSet(ShoppingGZ& item);
    void ThisToggleEvent(bool isOn);
    void LvUpdate();

    engine::Ref<engine::Toggle> thisToggle;
    ShoppingGZ* thisGz = nullptr;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Label> lvText;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::LocalisedLabel> nameLo;

private:
    engine::Ref<engine::Image> lvBar;
};
