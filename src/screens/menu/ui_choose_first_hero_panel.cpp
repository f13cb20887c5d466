/*
 * Lays out one card per weapon kind and refreshes the open ones whenever the window shows. The
 * kind's name links the steps: Build creates cards named after their kinds, OnCreate indexes them
 * by node name, and OnShow looks them up by kind. Renaming a card node would break that lookup.
 */
#include "screens/menu/ui_choose_first_hero_panel.h"

#include "data/gamedata/game_data.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/main_menu_manager.h"
#include "screens/kit/kit.h"

using namespace engine;

void UI_ChooseFirstHeroPanel::Build(Node& node) {
    auto& window = node.Add<UI_ChooseFirstHeroPanel>();
    Node& panel = kit::Dialog(node, "FirstHero/Title", {920, 590}, kit::Surface::Lacquer);
    Node& cards = AddRect(panel, "Cards", Fill(28, 54, 28, 36));
    cards.Add<GridLayout>(3, Vec2(8, 10));
    for (std::size_t i = 0; i < GameData::weaponKinds.size(); ++i) {
        // A card that could never be opened would only tease.
        const bool canLead = MainMenuManager::CanBeFirstHero(GameData::weaponKinds[i]);
        UI_ChooseFirstHeroButton::AddTo(cards, i).GetNode().SetActive(canLead);
    }
    window.chooseHeroButtonTran = cards;
    window.backButton = kit::CloseButton(panel);
}

void UI_ChooseFirstHeroPanel::OnCreate() {
    for (const auto& card : chooseHeroButtonTran->Children()) {
        chooseHeroDic[card->name] = card->Get<UI_ChooseFirstHeroButton>();
    }
    kit::Wire(*backButton, [] { MainMenuManager::Instance->CloseChoosePanel(); }, 0, 0);
}

void UI_ChooseFirstHeroPanel::OnShow() {
    UI_WindowBase::OnShow();
    for (const auto& [kind, openLv] : MainMenuManager::Instance->canChooseDic) {
        // Each kind in canChooseDic needs both a star record and a card here. The four stars run
        // in UISet's order: hp, att, cd, range.
        const auto& stars = GameManager::Instance->weaponStarDic.at(kind);
        chooseHeroDic.at(kind)->UISet(kind, openLv, stars[0], stars[1], stars[2], stars[3]);
    }
}
