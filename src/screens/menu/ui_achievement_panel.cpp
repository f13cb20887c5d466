/*
 * Builds the achievements window and fills it anew each time it is shown. Build adds a row for
 * each configured achievement and lets the rows find their parts; OnCreate then indexes the rows
 * by name and wires the close button; OnShow writes the player's records into them. Each step uses
 * what the one before it stored, so they have to run in this order.
 */
#include "screens/menu/ui_achievement_panel.h"

#include "data/resources/rescoures_manager.h"
#include "flow/game/game_manager.h"
#include "framework/ui/ui_system.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

constexpr int kColumns = 2;
constexpr Vec2 kListSize{690, 566};
constexpr float kGap = 4;

void AddRows(Node& list) {
    const auto& achievements = RescouresManager::GetConfig<AchievementOpenConfig>()->dic;
    // Divided as floats and rounded up, so that an odd last row gets a line of its own: 13
    // achievements need 7 lines.
    const float lines = std::ceil(static_cast<float>(achievements.size()) / kColumns);
    // There is one gap fewer than there are cells, so one is added before dividing and taken off
    // each cell after. The width is (690 + 4) / 2 - 4 = 343, and 2 * 343 + 4 is 690 again.
    const Vec2 rowSize = (kListSize + kGap) / Vec2(kColumns, lines) - kGap;
    list.Add<GridLayout>(kColumns, Vec2(kGap));
    for (const auto& [name, row] : achievements) UI_AchievementPre::AddTo(list, row, rowSize);
}

}  // namespace

void UI_AchievementPanel::Build(Node& node) {
    auto& window = node.Add<UI_AchievementPanel>();
    Node& panel = kit::Dialog(node, "Achievements/Title", {920, 650}, kit::Surface::Lacquer);
    window.preTran = AddRect(panel, "Achievements", At(anchor::topLeft, {22, -46}, kListSize));
    AddRows(*window.preTran);
    window.PreSet();

    Node& board = kit::Slot(panel, At(anchor::topRight, {-22, -46}, {180, kListSize.y}));
    kit::Icon(board, "ui/icons/skull", At(anchor::top, {0, -14}, Vec2(52)));
    kit::Caption(board, "Achievements/TopKills", At(anchor::top, {0, -68}, {170, 34}), kit::style::heading);
    window.UI_RankPreTran = UI_RankPre::BuildList(board, Fill(5, 110, 5, 12));
    window.closeButton = kit::CloseButton(panel);
}

void UI_AchievementPanel::PreSet() {
    for (const auto& row : preTran->Children()) row->Get<UI_AchievementPre>()->ValueSet();
}

void UI_AchievementPanel::OnCreate() {
    rankPreDic = UI_RankPre::FindPlaces(*UI_RankPreTran);
    // A row's node is named after its achievement, and OnShow looks the record up under that same
    // name.
    for (const auto& row : preTran->Children()) dic[row->name] = row->Get<UI_AchievementPre>();
    kit::Wire(*closeButton, [] { VelkFrame::UISystem::Close<UI_AchievementPanel>(); }, 0, 0);
}

void UI_AchievementPanel::OnShow() {
    UI_WindowBase::OnShow();
    const AllGameGZ& progress = GameManager::Instance->allGameGz;
    for (const auto& [name, row] : dic) row->UISet(progress.achievementOpenDic.at(name));
    UI_RankPre::ShowList(rankPreDic, progress.historyKillTop);
}
