/*
 * Builds the results dialog of a run and fills it with the run's numbers. `Build` lays out the
 * nodes, `OnCreate` wires the button and indexes the portraits and ranks by name, and `OnShow`
 * reads the game's state into them. `OnCreate` relies on the nesting and names that `AvaInit`
 * gives the cells, so the two have to change together.
 */
#include "screens/dialogs/ui_game_over_panel.h"

#include <algorithm>

#include "battle/managers/battle_manager_base.h"
#include "data/config/lv_config.h"
#include "data/config/teammate_config.h"
#include "data/resources/rescoures_manager.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/battle_ready_manager.h"
#include "flow/scenes/end_manager.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

// The step from one portrait to the next; each is 4 smaller, at 67 by 59. Eight columns take 8 *
// 71 - 4 = 564 and six rows 6 * 63 - 4 = 374, which fits the area of 564 by 376.
constexpr Vec2 kPortraitPitch{71, 63};

/// One of the run's totals, on a plate with its icon and caption. Gives the number.
Label& BuildTotal(Node& panel, float x, std::string_view icon, std::string_view term, Color colour) {
    Node& plate = kit::Plate(panel, At(anchor::top, {x, -54}, {274, 54}));
    kit::Icon(plate, icon, At(anchor::left, {12, 1}, Vec2(38)));
    kit::Caption(plate, term, Fill(56, 8, 102, 10), kit::style::label.Left());
    return kit::Value(plate, "Total", At(anchor::right, {-16, 1}, {84, 38}),
                      kit::style::number.Sized(28).Coloured(colour).Right());
}

}  // namespace

void UI_GameOverPanel::Build(Node& node) {
    auto& self = node.Add<UI_GameOverPanel>();
    Node& panel = kit::Dialog(node, "Results/Title", {920, 650});
    // Plates 274 wide at steps of 284 leave gaps of 10, and the three take 842 of the panel's 920.
    self.lvText = BuildTotal(panel, -284, "ui/icons/flag", "Results/Level", kit::palette::white);
    self.killCountText = BuildTotal(panel, 0, "ui/icons/skull", "Results/Kills", kit::palette::white);
    self.getCoinText = BuildTotal(panel, 284, "ui/icons/coin", "Results/Coins", kit::palette::gold);

    kit::Caption(panel, "Results/Heroes", At(anchor::topLeft, {40, -118}, {564, 34}), kit::style::paperHeading);
    self.avaTran = AddRect(panel, "Heroes", At(anchor::topLeft, {40, -158}, {564, 376}));
    // Needs `avaTran`, so it comes after the area is added.
    self.AvaInit(*RescouresManager::GetConfig<TeammateConfig>());

    kit::Caption(panel, "Achievements/TopKills", At(anchor::topRight, {-40, -118}, {252, 34}),
                 kit::style::paperHeading);
    self.UI_RankPreTran = UI_RankPre::BuildList(panel, At(anchor::topRight, {-40, -156}, {252, 378}));

    self.yesButton = kit::TextButton(panel, "Results/Continue", At(anchor::bottom, {0, 28}, {300, 74}), kit::Tone::Red);
}

void UI_GameOverPanel::AvaInit(const TeammateConfig& tc) {
    float x = 0;
    for (const auto& [kind, levels] : tc.dic) {
        for (const auto& [level, row] : levels) {
            // Each kind is a column, and the row comes from the level itself: level 1 sits at 0,
            // level 3 at -126. A level absent from the table leaves its place empty.
            const Vec2 corner(x, -kPortraitPitch.y * static_cast<float>(level - 1));
            // The cell's name is the key under which `OnCreate` files the portrait, so names must
            // differ across all kinds; of two alike, only the later would be kept.
            Node& cell = AddRect(*avaTran, row.thisName, At(anchor::topLeft, corner, kPortraitPitch - Vec2(4)));
            kit::Icon(kit::Slot(cell, Fill(), kit::Surface::Paper), row.avaSprName, Fill(2));
        }
        x += kPortraitPitch.x;
    }
}

void UI_GameOverPanel::OnCreate() {
    kit::Wire(*yesButton, [this] { ButtonBackMainMenu(); }, 1, 1);
    // The first child of a cell is its slot, and the slot's first child is the icon, as `AvaInit`
    // nests them.
    for (const auto& cell : avaTran->Children()) avaSprAvaDic[cell->name] = cell->Child(0).Child(0).Get<Image>();
    rankPreDic = UI_RankPre::FindPlaces(*UI_RankPreTran);
}

void UI_GameOverPanel::OnShow() {
    UI_WindowBase::OnShow();
    const GameManager& game = *GameManager::Instance;
    const ThisGameGZ& thisGameGz = game.thisGameGZ;
    for (const auto& [kind, levels] : RescouresManager::GetConfig<TeammateConfig>()->dic) {
        for (const auto& [level, row] : levels) {
            // With a highest level of 2 for a kind, levels 1 and 2 get the white material and
            // level 3 the black one. `at` throws if the kind has no record.
            const bool reached = level <= game.allGameGz.weaponOpenMaxDic.at(kind);
            avaSprAvaDic.at(row.thisName)->material = reached ? game.whiteMaterial : game.blackMaterial;
        }
    }
    getCoinText->SetText(std::to_string(thisGameGz.getCoinThisGame));
    killCountText->SetText(std::to_string(thisGameGz.killCountThisGame));
    // A finished run stands one past the last level.
    const auto lastLv = static_cast<int>(RescouresManager::GetConfig<LvConfig>()->dic.size());
    // With 20 levels in the table, a finished run has `lv` at 21 and shows 20.
    lvText->SetText(std::to_string(std::min(thisGameGz.lv, lastLv)));
    UI_RankPre::ShowList(rankPreDic, game.allGameGz.historyKillTop, game.killRankId);
}

void UI_GameOverPanel::ButtonBackMainMenu() {
    // Each check stands alone, so every one of these managers that exists is told to leave its
    // scene, and those that are absent are passed over.
    if (BattleManagerBase::Live()) BattleManagerBase::Live()->GameOverLeftScene();
    if (BattleReadyManager::Instance) BattleReadyManager::Instance->GameOverLeftScene();
    if (EndManager::Instance) EndManager::Instance->GameOverLeftScene();
}
