/*
 * Builds a shop card, fills it from a record and reports it to ShoppingManager when it is chosen.
 * AddTo makes the widgets and joins the card to the group, OnCreate finds the name's binding and
 * adds the listeners, and UiSet may run only after that. LvUpdate can refresh the level alone.
 */
#include "screens/shop/ui_shop_choose_up_pre.h"

#include "data/gamedata/names.h"
#include "data/records/all_game_gz.h"
#include "data/resources/rescoures_manager.h"
#include "flow/scenes/shopping_manager.h"
#include "screens/kit/kit.h"

using namespace engine;

UI_ShopChooseUpPre& UI_ShopChooseUpPre::AddTo(Node& shelf, std::string_view key, ToggleGroup& group) {
    Toggle& toggle = kit::CardToggle(shelf, key, Centred({0, 0}, {103, 152}));
    toggle.group = group;
    auto& self = toggle.GetNode().Add<UI_ShopChooseUpPre>();
    self.thisToggle = toggle;
    Node& face = *toggle.face;
    Node& halo = kit::Picture(face, "ui/glow", At(anchor::top, {0, 4}, Vec2(100)), kit::palette::gold.WithAlpha(0.55f))
                     .GetNode();
    self.icon = kit::Icon(halo, "", Centred({0, 0}, Vec2(0)));
    self.icon->GetNode().LocalScale() = Vec3(1.15f);
    // Kept clear of the card's edges, so that a long name shrinks instead of filling the card.
    self.nameText = kit::Caption(face, "", At(anchor::bottom, {0, 41}, {80, 28}), kit::style::label.Sized(20));
    self.lvBar = kit::Bar(face, At(anchor::bottom, {0, 13}, {83, 26}), kit::palette::jade);
    // Has the same place and size as the bar, so the numbers lie on top of it.
    self.lvText = kit::Value(face, "Level", At(anchor::bottom, {0, 13}, {83, 26}), kit::style::number.Sized(19));
    return self;
}

void UI_ShopChooseUpPre::OnCreate() {
    nameLo = kit::BindingOf(*nameText);
    thisToggle->onValueChanged.AddListener([this](bool isOn) { ThisToggleEvent(isOn); });
    kit::WireSounds(*thisToggle, 1, 1);
}

void UI_ShopChooseUpPre::UiSet(ShoppingGZ& item) {
    // The record is kept by address and not copied, so it must stay where it is while the card is
    // in use.
    thisGz = &item;
    icon->sprite = RescouresManager::GetSpriteRes(item.thisGz->iconRes);
    icon->SetNativeSize();
    LvUpdate();
    nameLo->SetTerm(GameData::Joined(GameData::termPrefix_Shop, item.thisGz->locationName));
    // Comes last because the choice passes on this card itself, and the shop's details are read
    // from its icon and name.
    ThisToggleEvent(thisToggle->IsOn());
}

void UI_ShopChooseUpPre::ThisToggleEvent(bool isOn) {
    // Choosing another card also switches the old one off; only the card that goes on reports.
    if (isOn) ShoppingManager::Instance->ChoosingSet(*this);
}

void UI_ShopChooseUpPre::LvUpdate() {
    const int lvMax = thisGz->thisGz->lvMax;
    kit::ShowProgress(*lvText, thisGz->lv, lvMax);
    // Level 3 of 8 fills 3 / 8 = 0.375 of the bar. The casts are needed, as dividing the whole
    // numbers would give 0 until the last level.
    lvBar->fillAmount = thisGz->isFull ? 1 : static_cast<float>(thisGz->lv) / static_cast<float>(lvMax);
    lvBar->color = thisGz->isFull ? kit::palette::gold : kit::palette::jade;
}
