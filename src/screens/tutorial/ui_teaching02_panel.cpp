/*
 * Shows one page with two paragraphs side by side, whose texts are translated in OnShow. With no
 * page to turn, the first press that Update passes on closes the window and then reports to the
 * GameManager.
 */
#include "screens/tutorial/ui_teaching02_panel.h"

#include "engine/text/localisation.h"
#include "flow/game/game_manager.h"
#include "framework/ui/ui_system.h"

using namespace engine;

void UI_Teaching02Panel::Build(Node& node) {
    auto& self = node.Add<UI_Teaching02Panel>();
    Node& page = BuildPage(self.BuildBoard("Teach/SurvivalTitle", "Teach/Begin"), "pictures/teach_survival");
    self.text01 = BuildParagraph(page, 0, 2);
    self.text02 = BuildParagraph(page, 1, 2);
}

void UI_Teaching02Panel::OnShow() {
    TutorialWindow::OnShow();
    text01->SetText(Translate("Teach/09"));
    text02->SetText(Translate("Teach/10"));
}

void UI_Teaching02Panel::ButtonEvent() {
    VelkFrame::UISystem::Close<UI_Teaching02Panel>();
    GameManager::Instance->Teaching02Left();
}
