#include "screens/dialogs/ui_pause_panel.h"

#include "data/gamedata/names.h"
#include "flow/game/game_manager.h"
#include "framework/event/event_system.h"
#include "screens/kit/kit.h"

using namespace engine;

void UI_PausePanel::Build(Node& node) {
    auto& self = node.Add<UI_PausePanel>();
    Node& panel = kit::Dialog(node, "Pause/Title", {460, 450});
    Node& column = AddRect(panel, "Buttons", Fill(28, 52, 28, 28));
    column.Add<ColumnLayout>(14.0f);
    const auto addButton = [&column](std::string_view icon, std::string_view term, kit::Tone tone) -> Button& {
        return kit::IconTextButton(column, icon, term, Centred({0, 0}, {330, 72}), tone);
    };
    self.closeButton = kit::PressedByEscape(addButton("ui/icons/play", "Pause/Resume", kit::Tone::Red));
    self.optionButton = addButton("ui/icons/cog", "Options/Title", kit::Tone::Ebony);
    self.backMainMenuButton = addButton("ui/icons/gate", "Pause/MainMenu", kit::Tone::Ebony);
    self.gameOverButton = addButton("ui/icons/flag", "Pause/GiveUp", kit::Tone::Ebony);
    self.quitGameButton = addButton("ui/icons/close", "Pause/Quit", kit::Tone::Ebony);
    self.quitGameButton->GetNode().SetActive(false);
}

void UI_PausePanel::OnCreate() {
    kit::Wire(*optionButton, [] { GameManager::Instance->OpenOptionPanel(); }, 0, 0);
    kit::Wire(*backMainMenuButton, [] { GameManager::Instance->BackToMainMenu(); }, 0, 0);
    kit::WireSounds(*quitGameButton, 0, 0);
    kit::Wire(*gameOverButton, [] { VelkFrame::EventSystem::EventTrigger(GameData::Event_GiveUp); }, 1, 1);
    kit::Wire(*closeButton, [] { GameManager::Instance->ClosePausePanel(); }, 0, 0);
}
