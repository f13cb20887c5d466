/*
 * Builds the pause dialog: a column of buttons, with giving up set apart beneath a rule. OnCreate
 * sends resume, options and main menu to the GameManager, while giving up is raised as an event,
 * so the panel needs no knowledge of the battle.
 */
#include "screens/dialogs/ui_pause_panel.h"

#include "data/gamedata/names.h"
#include "flow/game/game_manager.h"
#include "framework/event/event_system.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

/// Giving up ends the run at once, so it stands below a rule, well clear of the main menu, and weighs less.
constexpr float kGiveUpHeight = 56;
constexpr float kGiveUpBottom = 28;
// Comes to 28 + 56 + 30 = 114 above the panel's bottom edge.
constexpr float kRuleBottom = kGiveUpBottom + kGiveUpHeight + 30;

}  // namespace

void UI_PausePanel::Build(Node& node) {
    auto& self = node.Add<UI_PausePanel>();
    Node& panel = kit::Dialog(node, "Pause/Title", {460, 470});
    // The column is 470 - 62 - 138 = 270 high. Three buttons of 72 with two gaps of 14 take 244; a
    // fourth would bring that to 330.
    Node& column = AddRect(panel, "Buttons", Fill(28, 62, 28, kRuleBottom + 24));
    column.Add<ColumnLayout>(14.0f, anchor::top);
    const auto addButton = [&column](std::string_view icon, std::string_view term, kit::Tone tone) -> Button& {
        return kit::IconTextButton(column, icon, term, Centred({0, 0}, {330, 72}), tone);
    };
    // Escape presses this same button, so both ways of resuming run the one listener set in
    // OnCreate.
    self.closeButton = kit::PressedByEscape(addButton("ui/icons/play", "Pause/Resume", kit::Tone::Red));
    self.optionButton = addButton("ui/icons/cog", "Options/Title", kit::Tone::Ebony);
    self.backMainMenuButton = addButton("ui/icons/gate", "Pause/MainMenu", kit::Tone::Ebony);
    self.quitGameButton = addButton("ui/icons/close", "Pause/Quit", kit::Tone::Ebony);
    self.quitGameButton->GetNode().SetActive(false);

    kit::Picture(panel, "ui/divider", At(anchor::bottom, {0, kRuleBottom}, {300, 12}),
                 kit::palette::leather.WithAlpha(0.5f));
    self.gameOverButton = kit::IconTextButton(
        panel, "ui/icons/flag", "Pause/GiveUp", At(anchor::bottom, {0, kGiveUpBottom}, {250, kGiveUpHeight}),
        kit::Tone::Paper, kit::style::paperLabel.Sized(22).Coloured(kit::palette::lacquer));
}

void UI_PausePanel::OnCreate() {
    kit::Wire(*optionButton, [] { GameManager::Instance->OpenOptionPanel(); }, 0, 0);
    kit::Wire(*backMainMenuButton, [] { GameManager::Instance->BackToMainMenu(); }, 0, 0);
    kit::WireSounds(*quitGameButton, 0, 0);
    kit::Wire(*gameOverButton, [] { VelkFrame::EventSystem::EventTrigger(GameData::Event_GiveUp); }, 1, 1);
    kit::Wire(*closeButton, [] { GameManager::Instance->ClosePausePanel(); }, 0, 0);
}
