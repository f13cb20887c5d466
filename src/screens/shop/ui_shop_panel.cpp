/*
 * Builds the shop window and keeps its details in step with the chosen card. Build makes two
 * shelves of cards in one toggle group, the details area and the coin counter, and OnCreate
 * collects the cards by key. OnShow fills each card from the permanent record, and the one whose
 * toggle is on reports itself as the choice. SetContent then copies that card's picture, name,
 * price and effects into the details. Buying and leaving are passed on to ShoppingManager.
 */
#include "screens/shop/ui_shop_panel.h"

#include <cmath>
#include <span>

#include <fmt/core.h>

#include "data/gamedata/game_data.h"
#include "engine/text/localisation.h"
#include "engine/ui/canvas.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/shopping_manager.h"
#include "flow/sound/audio_manager.h"
#include "screens/kit/kit.h"
#include "screens/overlays.h"

using namespace engine;

namespace {

constexpr float kContentWidth = 860;

Node& AddShelf(Node& panel, std::string_view term, float top, std::span<const std::string_view> keys,
               ToggleGroup& group) {
    kit::Caption(panel, term, At(anchor::top, {0, -top}, {kContentWidth - 12, 32}), kit::style::heading.Left());
    // The shelf starts 36 below its heading and is 152 tall. With a top of 56 it ends at 244, just
    // above the second heading at 252.
    Node& shelf = AddRect(panel, "Shelf", At(anchor::top, {0, -top - 36}, {kContentWidth, 152}));
    shelf.Add<RowLayout>(5.0f);
    // Eight cards of 103 with gaps of 5 take 859 of the 860 units, so a ninth would run over the
    // edge.
    for (const std::string_view key : keys) UI_ShopChooseUpPre::AddTo(shelf, key, group);
    return shelf;
}

void AddDetails(UI_ShopPanel& window, Node& panel) {
    Node& area = kit::Plate(panel, At(anchor::bottom, {0, 30}, {kContentWidth, 164}), kit::Surface::Paper);
    window.contentArea = area;
    window.chooseIcon = kit::Icon(kit::Slot(area, At(anchor::left, {22, 1}, Vec2(120))), "", Centred({0, 0}, Vec2(0)));
    window.chooseIcon->GetNode().LocalScale() = Vec3(1.5f);

    // The three lines share a left edge and a width and end at 160 + 456 = 616, which is 12 short
    // of the upgrade button's left edge at 628.
    const auto line = [](float top) { return At(anchor::topLeft, {160, -top}, {456, 42}); };
    window.chooseTitleText = kit::Caption(area, "", line(18), kit::style::paperHeading.Sized(32).Left());
    window.chooseContentText =
        kit::Caption(area, "", line(64), kit::style::paperLabel.Sized(28).Coloured(kit::palette::ebony).Left());
    window.chooseAllContentText = kit::Value(area, "Totals", line(102), kit::style::paperLabel.Left());

    window.upPriceText = kit::MoneyCounter(area, At(anchor::topRight, {-42, -18}, {176, 46}));
    window.upButton = kit::TextButton(area, "Shop/Upgrade", At(anchor::bottomRight, {-22, 18}, {210, 76}),
                                      kit::Tone::Red, kit::style::button.Sized(32));
}

/// An amount of a property, with the sign and in the unit of what one level adds to it.
std::string Describe(const ShoppingConfigGZ::PropertyCoe& bonus, float amount) {
    // A negative amount brings its own minus, so only the plus has to be added. A share of 0.15
    // becomes "+15%", where rounding hides the error of the float, and a plain 2.0 becomes "+2".
    // The space at the end separates one property from the next.
    return fmt::format("{}{}{} ", Translate(GameData::Joined(GameData::termPrefix_Property, bonus.localizationName)),
                       bonus.coe >= 0 ? "+" : "",
                       bonus.isPercent ? fmt::format("{}%", std::lrint(amount * 100)) : fmt::format("{:g}", amount));
}

}  // namespace

void UI_ShopPanel::Build(Node& node) {
    auto& window = node.Add<UI_ShopPanel>();
    Node& panel = kit::Dialog(node, "MainMenu/Shop", {920, 650}, kit::Surface::Lacquer);
    auto& group = panel.Add<ToggleGroup>();
    const std::span items(GameData::shopItems);
    constexpr std::size_t weaponCount = GameData::weaponKinds.size();
    // Splits one list by count, so shopItems must hold all the weapons first, as many as there are
    // weapon kinds, and the supplies after them.
    window.uI_ShopChooseUpPreDicTranWeapon = AddShelf(panel, "Shop/Weapons", 56, items.first(weaponCount), group);
    window.uI_ShopChooseUpPreDicTranProp = AddShelf(panel, "Shop/Supplies", 252, items.subspan(weaponCount), group);
    // One card must be on from the start, so that the details have something to show when OnShow
    // fills the cards.
    window.uI_ShopChooseUpPreDicTranWeapon->Child(0).Get<Toggle>()->SetOn(true);
    AddDetails(window, panel);
    constexpr Vec2 counterCorner{-32, -40};
    constexpr Vec2 counterSize{190, 46};
    window.moneyText = kit::MoneyCounter(panel, At(anchor::topRight, counterCorner, counterSize));
    // Beside the counter, the headings of the shelves leave room for a line.
    const Vec2 answers(counterCorner.x - counterSize.x - 16, counterCorner.y - counterSize.y / 2);
    window.answersPlace = AddRect(panel, "Answers", At(anchor::topRight, answers, {0, 0}));
    window.backButton = kit::CloseButton(panel);
}

void UI_ShopPanel::OnCreate() {
    kit::Wire(*backButton, [] { ShoppingManager::Instance->LeftShop(); }, 0, 0);
    // A purchase and a refusal have sounds of their own, so this button does not click.
    upButton->onClick.AddListener([] { ShoppingManager::Instance->UpLv(); });
    AudioManager::Instance->MouseEnterAudioEventAdd(*upButton, 3);
    for (const auto& shelf : {uI_ShopChooseUpPreDicTranWeapon, uI_ShopChooseUpPreDicTranProp}) {
        // A card's node carries its item's key as its name, and the same key finds the item's
        // record in OnShow.
        for (const auto& card : shelf->Children()) uI_ShopChooseUpPreDic[card->name] = card->Get<UI_ShopChooseUpPre>();
    }
    chooseTitleLo = kit::BindingOf(*chooseTitleText);
    chooseContentTextLo = kit::BindingOf(*chooseContentText);
}

void UI_ShopPanel::OnShow() {
    UI_WindowBase::OnShow();
    // The answers to a purchase go beside the coins that they are about, where they cover nothing of the items: the
    // panel leaves too little of the screen's edge for them.
    Canvas::LayOutAll();
    // The position is read from the finished layout, so the layout must have run just before.
    PinBottomTips(answersPlace->Get<UiRect>()->OnCanvas().Centre());
    MoneySet();
    // Each key must be in the record, since at() throws otherwise. The card that is on also renews
    // the shop's choice here, so the details are up to date at each showing.
    for (const auto& [key, card] : uI_ShopChooseUpPreDic)
        card->UiSet(GameManager::Instance->allGameGz.shoppingDic.at(key));
}

void UI_ShopPanel::OnClose() {
    UI_WindowBase::OnClose();
    // Releases the place that OnShow pinned for the messages, so that it does not outlast the
    // shop.
    LowerBottomTips(false);
}

void UI_ShopPanel::MoneySet() {
    moneyText->SetText(std::to_string(GameManager::Instance->allGameGz.money));
}

// Takes the picture and the name from the card and not from the record, so the card must have been
// through UiSet.
void UI_ShopPanel::SetContent(const UI_ShopChooseUpPre& choosePre) {
    const ShoppingGZ& item = *choosePre.thisGz;
    chooseIcon->sprite = choosePre.icon->sprite;
    chooseIcon->SetNativeSize();
    chooseTitleLo->SetTerm(choosePre.nameLo->Term());
    upPriceText->SetText(std::to_string(item.price));

    std::string gains;
    std::string totals(Translate("Shop/Now"));
    for (const auto& bonuses : item.thisGz->propertyUpDicList) {
        for (const auto& [property, bonus] : bonuses) {
            // The first text tells what one more level adds, the second what the record now holds
            // for that property. A bonus of 0.05 with 0.15 held reads "+5%" in one and "+15%" in
            // the other.
            gains += Describe(bonus, bonus.coe);
            // Each property that an item can raise needs an entry in shopPropertyUpDic, even
            // before anything is bought, as at() throws on a missing one.
            totals += Describe(bonus, GameManager::Instance->allGameGz.shopPropertyUpDic.at(property));
        }
    }
    // A full item has no next level, so the notice replaces the gains, while the totals are still
    // shown.
    if (item.isFull) gains = Translate("Shop/FullLv");
    chooseContentText->SetText(gains);
    chooseAllContentText->SetText(totals);
    // Pressing still answers with the reason, so the button is only greyed out.
    kit::ShowUsable(*upButton, !item.isFull && GameManager::Instance->allGameGz.money >= item.price);
}
