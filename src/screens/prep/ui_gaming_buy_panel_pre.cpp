/*
 * Builds and runs the card of one boost. Build makes the widgets, OnCreate wires the button, and
 * Init points the card at a record and fills it in. A press looks up the boost's kind in
 * kBoostSlots, calls the manager's matching buy method and then closes the offer. UnInit forgets
 * the record and returns the card to the pool, so a reused card needs Init again.
 */
#include "screens/prep/ui_gaming_buy_panel_pre.h"

#include "data/gamedata/names.h"
#include "data/records/this_game_gz.h"
#include "data/resources/rescoures_manager.h"
#include "engine/text/localisation.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "screens/kit/kit.h"
#include "screens/prep/boost_slots.h"

using namespace engine;

void UI_GamingBuyPanelPre::Build(Node& node) {
    auto& self = node.Add<UI_GamingBuyPanelPre>();
    Place(node, Centred({0, 0}, kSize));
    self.thisButton = kit::CardButton(node, "Card", Fill(), kit::Surface::Paper);
    Node& face = *self.thisButton->face;
    kit::SelectedLook(face).SetActive(true);
    Node& well = kit::Slot(face, At(anchor::left, {12, 1}, Vec2(76)));
    // Created without a sprite or a size; UiSet supplies both.
    self.iconImage = kit::Icon(well, "", Centred({0, 0}, Vec2(0)));
    self.introduceText = kit::Value(face, "Name", Fill(98, 12, 12, 54),
                                    kit::style::paperLabel.Sized(25).Coloured(kit::palette::ebony).Left());
    self.coeText = kit::Value(face, "Gain", Fill(98, 44, 66, 12), kit::style::paperNumber.Sized(36).Left());
    self.proText =
        kit::Value(face, "Level", At(anchor::bottomRight, {-18, 15}, {48, 30}), kit::style::paperLabel.Right());
}

void UI_GamingBuyPanelPre::OnCreate() {
    kit::Wire(*thisButton, [this] { ButtonSet(); }, 0, 0);
}

void UI_GamingBuyPanelPre::Init(const BattleBuyGZ& boost) {
    // Only the address is kept, so the record must outlive the card's use, up to UnInit.
    thisGz = &boost;
    UiSet();
}

void UI_GamingBuyPanelPre::UnInit() {
    thisGz = nullptr;
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

void UI_GamingBuyPanelPre::UiSet() {
    const BattleBuyConfigGZ& row = *thisGz->thisGz;
    introduceText->SetText(Translate(GameData::Joined(GameData::termPrefix_BattleBuy, row.introduceLo)));
    iconImage->sprite = RescouresManager::GetSpriteRes(row.iconName);
    // Takes its size from the sprite, so it must come after the sprite is set.
    iconImage->SetNativeSize();
    coeText->SetText(row.lvUpCoeIntroduce);
    kit::ShowProgress(*proText, thisGz->lv, row.maxLv);
}

void UI_GamingBuyPanelPre::ButtonSet() {
    BattleReadyManager& manager = *BattleReadyManager::Instance;
    for (const BoostSlot& slot : kBoostSlots) {
        // slot.buy is a pointer to a method of the manager. If no slot has this kind, nothing is
        // bought, but the offer still closes.
        if (slot.kind == thisGz->thisGz->kind) (manager.*slot.buy)();
    }
    manager.panel->CloseAllChooseButton();
}
