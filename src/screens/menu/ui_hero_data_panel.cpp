/*
 * Builds a dialog with four realm tabs above a grid of portraits, one for each hero in the
 * teammate config. The portraits are made once, in Build. OnShow adds the close listener and
 * OnClose removes it, so a cached window does not gather one more with each showing.
 */
#include "screens/menu/ui_hero_data_panel.h"

#include "data/config/teammate_config.h"
#include "data/resources/rescoures_manager.h"
#include "framework/ui/ui_system.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

Toggle& AddTab(Node& tabs, std::string_view term) {
    Toggle& tab = kit::CardToggle(tabs, term, Centred({0, 0}, {180, 64}));
    kit::Caption(*tab.face, term, Fill(10), kit::style::heading);
    tab.group = tabs.Get<ToggleGroup>();
    return tab;
}

}  // namespace

void UI_HeroDataPanel::Build(Node& node) {
    auto& window = node.Add<UI_HeroDataPanel>();
    Node& panel = kit::Dialog(node, "Roster/Title", {900, 470});
    Node& tabs = AddRect(panel, "Realms", At(anchor::top, {0, -56}, {800, 64}));
    tabs.Add<RowLayout>(16.0f);
    // AddTab fetches this group from the node, so it has to be added before the first tab.
    tabs.Add<ToggleGroup>();
    window.shuHan = AddTab(tabs, "Roster/ShuHan");
    window.easternWu = AddTab(tabs, "Roster/EasternWu");
    window.variousWarlords = AddTab(tabs, "Roster/Warlords");
    window.caoWei = AddTab(tabs, "Roster/CaoWei");

    Node& portraits = kit::Slot(panel, Fill(40, 134, 40, 40), kit::Surface::Paper);
    // Twelve 64-unit portraits with 2-unit gaps take 790 of the slot's 820 units.
    portraits.Add<GridLayout>(12, Vec2(2, 6));
    for (const auto& [name, hero] : RescouresManager::GetConfig<TeammateConfig>()->dicNameTeam) {
        kit::Icon(portraits, hero->avaSprName, Centred({0, 0}, Vec2(64)));
    }
    window.backButton = kit::CloseButton(panel);
}

void UI_HeroDataPanel::OnShow() {
    UI_WindowBase::OnShow();
    backButton->onClick.AddListener([] { VelkFrame::UISystem::Close<UI_HeroDataPanel>(); });
}

void UI_HeroDataPanel::OnClose() {
    UI_WindowBase::OnClose();
    backButton->onClick.RemoveAllListeners();
}
