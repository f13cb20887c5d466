/*
 * Puts the makers' card in a dialog 90 units larger than the card each way. The close listener is
 * added in OnCreate, so showing the cached window again adds no second one.
 */
#include "screens/menu/ui_maker_panel.h"

#include "framework/ui/ui_system.h"
#include "screens/kit/kit.h"
#include "screens/menu/makers_card.h"

void UI_MakerPanel::Build(engine::Node& node) {
    engine::Node& panel = kit::Dialog(node, "Makers/Title", kMakersCardSize + engine::Vec2(90, 90));
    BuildMakersCard(panel, {0, -6});
    node.Add<UI_MakerPanel>().closeButton = kit::CloseButton(panel);
}

void UI_MakerPanel::OnCreate() {
    closeButton->onClick.AddListener([] { VelkFrame::UISystem::Close<UI_MakerPanel>(); });
}
