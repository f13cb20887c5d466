/*
 * Builds the node tree of the main menu's window and stores its controls in the panel's fields,
 * where OnCreate and OnShow use them. Build adds the component first and passes it to four
 * helpers, for the side wings, the records, the start button and the difficulty. The middle parts
 * stand on the bottom edge at fixed heights, so a change to one has to be carried through to its
 * neighbours. Build must finish before OnCreate runs, since that dereferences the buttons.
 */
#include "screens/interface_effects.h"
#include "screens/kit/kit.h"
#include "screens/menu/menu_wing.h"
#include "screens/menu/ui_main_menu_panel.h"

using namespace engine;
using namespace kit;

namespace {

/// What fits between the wings on the narrowest screen.
constexpr float kMiddleWidth = 360;

/// One of a wing's three buttons, with its icon standing on the upper rim.
Button& WingButton(Node& wing, int place, std::string_view icon, std::string_view term) {
    // The anchors split the wing into thirds, so the buttons follow its width: place 1 covers 1/3
    // to 2/3.
    const float left = static_cast<float>(place) / 3;
    Button& button = Bare(wing, term, {.anchorMin = {left, 0}, .anchorMax = {left + 1.0f / 3, 1}});
    Node& face = *button.face;
    DressAsButton(button, Tone::Ebony);
    // Lowers the top of the button's looks by 22 units, so that the icon straddles their rim. This
    // has to come before the icon and the caption are added, or they would be stretched as well.
    for (const auto& look : face.Children()) Place(*look, Fill(1, 22, 1, 0));
    Icon(face, icon, At(anchor::top, {0, 2}, Vec2(42)));
    Caption(face, term, Fill(10, 38, 10, 12), style::label.Sized(20));
    return button;
}

/// A round button in the sky beside a wing, with its name beneath it.
Button& SkyButton(Node& wing, float side, float height, std::string_view icon, std::string_view term) {
    // The button hangs on the wing's edge nearer the middle of the screen. For the left wing, side
    // is -1, so its centre lies 48 units right of that edge, and its 56-unit width leaves a gap of
    // 20.
    const Vec2 inner = side < 0 ? anchor::bottomRight : anchor::bottomLeft;
    Button& button = Bare(wing, term, {inner, inner, anchor::centre, {-side * 48, height}, Vec2(56)});
    DressAsRound(button, icon, Tone::Ebony);
    Caption(*button.face, term, At(anchor::bottom, {0, -20}, {88, 24}), style::label.Sized(18));
    return button;
}

void AddWings(Node& node, UI_MainMenuPanel& panel) {
    Node& left = MenuWing::AddTo(node, -1, 3, 80).GetNode();
    panel.shopButton = WingButton(left, 0, "ui/icons/ingot", "MainMenu/Shop");
    panel.achievementButton = WingButton(left, 1, "ui/icons/cauldron", "MainMenu/Achievements");
    panel.teachButton = WingButton(left, 2, "ui/icons/scroll", "MainMenu/Tutorial");
    // The heights 456 and 372 are 84 apart, which leaves 28 units between two 56-unit buttons for
    // the upper one's caption.
    panel.audioPlayerButton = SkyButton(left, -1, 456, "ui/icons/note", "MainMenu/Music");
    panel.qQGroupButton = SkyButton(left, -1, 372, "ui/icons/globe", "MainMenu/Community");

    Node& right = MenuWing::AddTo(node, 1, 3, 80).GetNode();
    panel.optionButton = WingButton(right, 0, "ui/icons/cog", "MainMenu/Options");
    panel.helpMakerButton = WingButton(right, 1, "ui/icons/brush", "MainMenu/Makers");
    panel.exitButton = WingButton(right, 2, "ui/icons/gate", "MainMenu/Exit");
    panel.steamShopAddressButton = SkyButton(right, 1, 456, "ui/icons/store", "MainMenu/StorePage");
    panel.saySomethingButton = SkyButton(right, 1, 372, "ui/icons/speech", "MainMenu/Feedback");

    // These two lead nowhere, so the player is spared them.
    panel.qQGroupButton->GetNode().SetActive(false);
    // Both still have to be built, because Entries() dereferences them.
    panel.saySomethingButton->GetNode().SetActive(false);
}

void AddRecords(Node& node, UI_MainMenuPanel& panel) {
    // The plates touch: the heroes' plate starts at 154 and is 44 high, so it ends at 198, where
    // this one begins.
    Node& kills = Plate(node, At(anchor::bottom, {0, 198}, {kMiddleWidth, 54}), Surface::Paper);
    Icon(kills, "ui/icons/skull", At(anchor::left, {11, 1}, Vec2(34)));
    Caption(kills, "MainMenu/BestKills", At(anchor::left, {49, 1}, {76, 30}), style::paperLabel.Sized(19).Left());
    panel.killCountText = Value(kills, "BestKills", At(anchor::left, {125, 1}, {72, 38}), style::paperNumber);
    Node& tag = Picture(kills, "ui/tag", At(anchor::right, {-12, 1}, {144, 32}), palette::lacquer).GetNode();
    panel.titleText = Caption(tag, "", Fill(5, 0, 5, 0), style::paperLabel.Sized(20).Coloured(palette::glow));

    Node& heroes = Plate(node, At(anchor::bottom, {0, 154}, {kMiddleWidth, 44}));
    Caption(heroes, "MainMenu/Heroes", At(anchor::left, {14, 1}, {62, 30}), style::label.Sized(19));
    // The insets keep the bar clear of its neighbours: the caption ends at 76 and the bar starts
    // at 80, while the figure takes the last 74 units of the 76 left free on the right.
    panel.heroOpenBar = Gauge(heroes, Fill(80, 11, 76, 13), palette::jade);
    panel.heroOpenPro = Value(heroes, "OpenHeroes", At(anchor::right, {-12, 1}, {62, 30}),
                              style::number.Sized(20).Coloured(palette::gold));
}

void AddStart(Node& node, UI_MainMenuPanel& panel) {
    const Placement placement = At(anchor::bottom, {0, 66}, {284, 86});
    // The clouds share the button's placement and are added first, so they lie behind it.
    Clouds(AddRect(node, "StartClouds", placement), 0.85f);
    Button& start = TextButton(node, "MainMenu/StartGame", placement, Tone::Red, style::button.Sized(46));
    Picture(*start.face, "ui/frets", Fill(14, 14, 14, 20));
    panel.newGameButton = start;
    // The same label is later bound in OnCreate, and OnShow switches its term between starting and
    // continuing.
    panel.newGameText = CaptionOf(start);
    panel.continueButtonCanvas = start.GetNode().Add<CanvasGroup>();

    Node& hint = Picture(*start.face, "ui/tip_strip", At(anchor::topRight, {26, 4}, {88, 32})).GetNode();
    Caption(hint, "MainMenu/NewRun", Fill(6, 2, 6, 2), style::label.Sized(18).Coloured(palette::gold));
    hint.Add<MoveUI>(4.0f, 0.7f);
    panel.newGameTipsGo = hint;
}

void AddDifficulty(Node& node, UI_MainMenuPanel& panel) {
    Node& group = AddRect(node, "Difficulty", At(anchor::bottom, {0, 2}, {332, kLeastTouchSize}));
    panel.hardChooseGo = group;
    // Only the arrows beside it can be pressed, so the difficulty itself lies on a flat, rimless strip, unlike the
    // framed buttons along the same edge.
    Node& plate = Picture(group, "ui/tag", Centred({0, 0}, {204, 42}), palette::ink.WithAlpha(0.55f)).GetNode();
    Icon(plate, "ui/icons/flame", At(anchor::left, {16, 1}, Vec2(28)));
    Caption(plate, "MainMenu/Difficulty", Fill(46, 4, 56, 6));
    Node& tag = Picture(plate, "ui/tag", At(anchor::right, {-13, 1}, {42, 30}), palette::paper).GetNode();
    panel.hardChooseText = Value(tag, "Level", Fill(0, -3, 0, -3), style::number.Sized(24));
    // The arrows belong to the group, not to the strip, so OnShow can hide them and leave the
    // level on view. Each takes 58 units from its end of the 332, which leaves 6 between it and
    // the 204-unit strip.
    panel.hardSubButton = IconButton(group, "ui/icons/arrow_left", At(anchor::left, {6, 0}, Vec2(52)), Tone::Ebony);
    panel.hardAddButton = IconButton(group, "ui/icons/arrow_right", At(anchor::right, {-6, 0}, Vec2(52)), Tone::Ebony);
}

}  // namespace

void UI_MainMenuPanel::Build(Node& node) {
    FillScreen(node);
    auto& panel = node.Add<UI_MainMenuPanel>();
    AddWings(node, panel);
    AddRecords(node, panel);
    AddStart(node, panel);
    AddDifficulty(node, panel);
    panel.versionText = Value(node, "Version", At(anchor::topLeft, {8, -4}, {120, 24}), style::label.Sized(18).Left());
}
