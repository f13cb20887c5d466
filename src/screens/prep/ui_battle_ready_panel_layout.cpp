/*
 * Builds the nodes of the camp screen and stores in UI_BattleReadyPanel the references through
 * which its widgets are later reached. Build adds the component first and hands it to one helper
 * per region, and each helper fills its own share of the references. The sizes of the track, the
 * portrait places and the boost cells come from the level table, the weapon kinds and kBoostSlots,
 * while positions are mostly fixed canvas units measured from an anchor. The three hidden labels
 * come last, because two of them hang under nodes that the helpers have made.
 */
#include <algorithm>

#include "data/config/battle_buy_config.h"
#include "data/config/lv_config.h"
#include "data/gamedata/keys.h"
#include "data/gamedata/names.h"
#include "data/resources/rescoures_manager.h"
#include "screens/interface_effects.h"
#include "screens/kit/kit.h"
#include "screens/prep/boost_slots.h"
#include "screens/prep/camp_stage.h"
#include "screens/prep/ui_battle_ready_panel.h"
#include "screens/prep/ui_buff_icon_pre.h"

using namespace engine;

namespace {

// The widest that the track may be drawn. At 28 units a marker, 30 levels take 840 and keep their
// full size; 31 take 868 and are shrunk.
constexpr float kTrackWidth = 860;
constexpr Vec2 kBoardSize{462, 98};
/// Above the bottom edge. The lowest strip is left to the music's name.
constexpr float kButtonsHeight = 50;
// Height of the boards' lower edge above the bottom of the screen. The start button begins at 50
// and is 88 tall, so it ends at 138 and leaves a gap of 4.
constexpr float kBoardsHeight = 142;

void AddLandscape(UI_BattleReadyPanel& window) {
    Node& layer = camp::AddLandscapeLayer(window.GetNode());
    window.bgIma = kit::Backdrop(layer, "ui/blank");
    // The band faces right, so the blight that it marches against must lie there.
    window.bgIma->GetNode().LocalScale().x = -1;
    window.vampireBgGo = kit::Backdrop(layer, "pictures/survival_omen").GetNode();
}

void AddTopBar(UI_BattleReadyPanel& window) {
    Node& node = window.GetNode();
    Node& kills = AddRect(node, "Kills", At(anchor::topLeft, {12, -16}, {266, 48}));
    // The plate begins 16 units in from the left, so the 48 unit skull at the node's edge juts out
    // past it.
    kit::Plate(kills, Fill(16, 0, 0, 0));
    kit::Icon(kills, "ui/icons/skull", At(anchor::left, {0, 1}, Vec2(48)));
    // The insets split the 266 units between the words and the number: the words run from 54 to
    // 156 and the count from 158 to 250.
    kit::Caption(kills, "Camp/TotalKills", Fill(54, 4, 110, 6), kit::style::label.Left());
    window.killCountThisGameText = kit::Value(kills, "Count", Fill(158, 4, 16, 6), kit::style::number.Right());
    window.coinText = kit::MoneyCounter(node, At(anchor::topRight, {-88, -16}, {180, 48}));
    window.optionButton = kit::PressedByEscape(
        kit::IconButton(node, "ui/icons/pause", At(anchor::topRight, {-12, -8}, Vec2(64)), kit::Tone::Ebony));

    Node& plaque = kit::Plaque(node, "", At(anchor::top, {0, -6}, {250, 68}));
    // The words are set to the right and the number to the left, so they meet around the gap
    // between 140 and 150 however long either is.
    kit::Caption(plaque, "Camp/Level", Fill(34, 8, 110, 10), kit::style::title.Right());
    window.lvText = kit::Value(plaque, "Level", Fill(150, 6, 34, 10), kit::style::number.Sized(40).Left());
}

/// A rail for the level markers, with a skull under each survival level.
void AddTrack(UI_BattleReadyPanel& window) {
    const auto& levels = RescouresManager::GetConfig<LvConfig>()->dic;
    const Vec2 size(UI_LvProPre::kSize * static_cast<float>(levels.size()), UI_LvProPre::kSize);
    Node& track = AddRect(window.GetNode(), "Track", At(anchor::top, {0, -88}, size));
    // Only ever shrinks: 40 levels make 1120 units, so the scale is 860 / 1120, about 0.77.
    // Scaling the whole node keeps markers and skulls in step.
    track.LocalScale() = Vec3(std::min(1.0f, kTrackWidth / size.x));
    kit::Picture(track, "ui/tip_strip", Fill(-14, -5, -14, -5));
    kit::Picture(track, "ui/bar_fill", Fill(12, 12, 12, 12), kit::palette::stone);
    for (const auto& [lv, row] : levels) {
        // Levels count from 1, so level 3 starts at 56. The track is as long as the number of
        // rows, so the level numbers must run without gaps for the skulls to stay on it.
        const float x = UI_LvProPre::kSize * static_cast<float>(lv - 1);
        if (row.isVampireLv) kit::Icon(track, "ui/icons/skull", At(anchor::left, {x, -24}, {UI_LvProPre::kSize, 24}));
    }
    // Left empty here. The skulls are placed by level number and not by this row, so they match
    // only if the markers are added in level order and each is kSize wide.
    window.lvProTran = AddRect(track, "Markers");
    window.lvProTran->Add<RowLayout>();
}

Node& AddNotice(Node& parent, std::string_view icon, std::string_view term, kit::Surface surface) {
    Node& plate = kit::Plate(parent, Centred({0, 0}, {500, 50}), surface);
    // Puts the same icon at both ends, each moved 14 units inwards, so the sign of the offset
    // depends on the end.
    for (const Vec2 end : {anchor::left, anchor::right}) {
        kit::Icon(plate, icon, At(end, {end == anchor::left ? 14 : -14, 1}, Vec2(32)));
    }
    kit::Caption(plate, term, Fill(50, 6, 50, 8), kit::style::label.Sized(24));
    return plate;
}

/// What only some levels have, stacked in the sky above the band.
void AddNotices(UI_BattleReadyPanel& window) {
    // The node has no size of its own; it is only the point below which the column hangs its
    // notices.
    Node& sky = AddRect(window.GetNode(), "Notices", At(anchor::top, {0, -140}, {0, 0}));
    sky.Add<ColumnLayout>(4.0f, anchor::top);
    window.lastLvTipsGo = AddNotice(sky, "ui/icons/star", "Camp/LastLevel", kit::Surface::Ebony);
    window.vampireGo = AddNotice(sky, "ui/icons/skull", "Camp/Survival", kit::Surface::Lacquer);

    // The height is made up of the heading's 36 units, a gap of 10 and 100 for the cards, which is
    // the height in UI_GamingBuyPanelPre::kSize.
    window.offerGo = AddRect(sky, "Offer", Centred({0, 0}, {900, 146}));
    Node& heading = kit::Picture(*window.offerGo, "ui/tip_strip", At(anchor::top, {0, 0}, {500, 36})).GetNode();
    kit::Caption(heading, "Camp/Offer", Fill(16, 2, 16, 3), kit::style::label.Sized(24).Coloured(kit::palette::glow));
    window.buyPanelTran = AddRect(*window.offerGo, "Cards", Fill(0, 46, 0, 0));
    // With 22 units between cards of 276, three take 872 of the 900 available. A wider card or gap
    // must be checked against that.
    window.buyPanelTran->Add<RowLayout>(22.0f);
    window.buyPanelTran->Add<MoveUI>(4.0f, 0.9f);
}

/// `side` is -1 for the left of the two boards and 1 for the right.
Node& AddBoard(Node& window, std::string_view term, float side) {
    // Half a board plus 4 puts the centres at -235 and 235, which leaves 8 units between the two
    // boards.
    Node& board = kit::Plate(window, At(anchor::bottom, {side * (kBoardSize.x / 2 + 4), kBoardsHeight}, kBoardSize));
    // The tab is 36 tall and raised by 19, so 17 units of it lie on the board. The rows on both
    // boards start 18 down to stay clear of it.
    Node& tab = kit::Card(board, At(anchor::top, {0, 19}, {160, 36}));
    kit::Caption(tab, term, Fill(10, 3, 10, 5), kit::style::label.Sized(20).Coloured(kit::palette::gold));
    return board;
}

void AddBand(UI_BattleReadyPanel& window) {
    // The capture makes the board once, when the lambda is created, so both rows below share one
    // board instead of each getting its own.
    const auto addRow = [&board = AddBoard(window.GetNode(), "Camp/Band", -1)](std::string_view name) -> Node& {
        Node& row = AddRect(board, name, Fill(16, 18, 16, 10));
        row.Add<RowLayout>(2.0f, anchor::left);
        return row;
    };
    Node& places = addRow("Places");
    // One empty place for each weapon kind. The portraits' row has the same insets, spacing and
    // alignment, so a portrait of kSize covers the place with the same index.
    for (std::size_t i = 0; i < GameData::weaponKinds.size(); ++i)
        kit::Slot(places, Centred({0, 0}, UI_BattleReadyAvaPre::kSize));
    window.UI_BattleReadyAvaPreTran = addRow("Portraits");
}

void AddBoosts(UI_BattleReadyPanel& window) {
    Node& row = AddRect(AddBoard(window.GetNode(), "Camp/Boosts", 1), "Boosts", Fill(12, 18, 12, 10));
    row.Add<UI_BuffIconPanelPre>();
    row.Add<RowLayout>(2.0f);
    for (const BoostSlot& slot : kBoostSlots) {
        // The row is 438 units wide inside its insets. Six cells of 70 with gaps of 2 take 430, so
        // a seventh would not fit.
        Node& cell = kit::Slot(row, Centred({0, 0}, {70, UI_BattleReadyAvaPre::kSize.y}));
        cell.Add<UI_BuffIconPre>();
        // Every kind in kBoostSlots needs a row in the config, since at() throws for a missing
        // key.
        const BattleBuyConfigGZ& boost = RescouresManager::GetConfig<BattleBuyConfig>()->dic.at(slot.kind);
        kit::Icon(cell, boost.iconName, At(anchor::topLeft, {2, -4}, Vec2(35)));
        // slot.text is a pointer to a member, so the table decides which of the window's labels
        // receives this cell's level.
        window.*slot.text =
            kit::Value(cell, "Level", At(anchor::topRight, {-2, -9}, {32, 28}), kit::style::number.Sized(20));
        // The name that the boost's offer card gives it, so that a pick is found again here.
        kit::Caption(cell, GameData::Joined(GameData::termPrefix_BattleBuy, boost.introduceLo),
                     At(anchor::bottom, {0, 3}, {68, 24}), kit::style::label.Sized(18));
    }
}

void AddButtons(UI_BattleReadyPanel& window) {
    // The side buttons are 70 tall against the start button's 88. Raising them by 8 puts their
    // middles at 93, next to its 94.
    const auto beside = [](float side) { return At(anchor::bottom, {side * 350, kButtonsHeight + 8}, {200, 70}); };
    Node& node = window.GetNode();
    Node& start = AddRect(node, "Start", At(anchor::bottom, {0, kButtonsHeight}, {330, 88}));
    kit::Clouds(start, 1.1f);
    window.startGameButton = kit::TextButton(start, "Camp/Start", Fill(), kit::Tone::Red, kit::style::button.Sized(42));
    window.baseCityButton = kit::IconTextButton(node, "ui/icons/ingot", "MainMenu/Shop", beside(-1));

    // The button, its lock and its cost share this node, so switching it off hides them together.
    window.jumpGo = AddRect(node, "Jump", beside(1));
    window.jumpLvButton = kit::IconTextButton(*window.jumpGo, "icons/jump", "Camp/Jump", Fill());
    window.jumpLvTipsGo =
        kit::Icon(*window.jumpLvButton->face, "ui/icons/lock", At(anchor::topRight, {10, 8}, Vec2(36))).GetNode();
    // Stays empty until Build puts the cost label into it.
    window.jumpLvTextGo = AddRect(*window.jumpGo, "Cost");
}

// Makes a label that is switched off from the start, so a reference to it can be filled and
// written to without anything showing.
Label& AddHiddenValue(Node& parent, std::string_view name) {
    Label& label = kit::Value(parent, name, Centred({0, 0}, {120, 36}));
    label.GetNode().SetActive(false);
    return label;
}

}  // namespace

void UI_BattleReadyPanel::Build(Node& node) {
    auto& window = node.Add<UI_BattleReadyPanel>();
    kit::FillScreen(node);
    AddLandscape(window);
    AddTopBar(window);
    AddTrack(window);
    AddNotices(window);
    AddBand(window);
    AddBoosts(window);
    AddButtons(window);
    // Must follow AddButtons, and the next line AddNotices, since those set the nodes that are
    // dereferenced here.
    window.jumpLvCostText = AddHiddenValue(*window.jumpLvTextGo, "JumpCost");
    window.refreshCostText = AddHiddenValue(*window.offerGo, "RefreshCost");
    window.killCountHistoryRankingText = AddHiddenValue(node, "Ranking");
}
