/*
 * Shows a loading screen with one of several heroes and a progress bar. Build loads the pictures
 * once, and each OnShow picks one at random and starts listening for loading progress. OnClose
 * empties the bar and stops listening, so the next showing starts from zero.
 */
#include "screens/scenepanels/ui_load_scene_async_bar_panel.h"

#include <fmt/core.h>

#include "data/gamedata/game_data.h"
#include "framework/event/event_system.h"
#include "framework/scene/scene_system.h"
#include "screens/kit/kit.h"

using namespace engine;
using namespace VelkFrame;

void UI_LoadSceneAsyncBarPanel::Build(Node& node) {
    kit::FillScreen(node);
    auto& panel = node.Add<UI_LoadSceneAsyncBarPanel>();
    auto& ground = node.Add<Image>();
    ground.color = kit::palette::night;
    // Makes the ground catch the pointer over the full screen, so that what lies under it cannot
    // be pressed during loading.
    ground.raycastTarget = true;

    // The screen stands for a tenth of a second, so it shows a small hero on a dark ground: a bright picture would
    // flash.
    constexpr int shownRank = 4;
    for (const std::string_view id : GameData::heroArtIds) {
        // The path is made from the hero's id and the rank, so an id of "x" gives "figure/x_4".
        // Every id in heroArtIds needs a picture of that rank.
        panel.bgs.push_back(LoadSprite(fmt::format("figure/{}_{}", id, shownRank)));
    }
    panel.roleGo = AddRect(node, "Role");
    kit::Picture(*panel.roleGo, "ui/glow", Centred({0, 60}, {560, 560}), kit::palette::gold.WithAlpha(0.3f));
    panel.role = AddRect(*panel.roleGo, "Picture", Centred({0, 70}, {})).Add<Image>();
    panel.caverGo = AddRect(node, "Cover");
    panel.caver = panel.caverGo->Add<Image>();
    Node& board = AddRect(node, "Board", Centred({0, -70}, {400, 48}));
    kit::Clouds(board);
    Node& plate = kit::Plate(board, Fill());
    panel.barSlider = kit::Gauge(plate, Fill(20, 12, 20, 12), kit::palette::gold);
}

void UI_LoadSceneAsyncBarPanel::OnShow() {
    UI_WindowBase::OnShow();
    caverGo->SetActive(false);
    roleGo->SetActive(true);
    role->sprite = GameData::GetRandomArray(bgs);
    // The pictures may differ in size, so the size is taken again after each pick.
    role->SetNativeSize();
    EventSystem::AddEventListener(SceneSystem::kLoadingSceneProgress,
                                  Bind<&UI_LoadSceneAsyncBarPanel::ProUpdate>(this));
}

void UI_LoadSceneAsyncBarPanel::OnClose() {
    UI_WindowBase::OnClose();
    barSlider->SetValue(0);
    // Must name the same method and object as in OnShow, or the listener is not found and progress
    // still arrives after closing.
    EventSystem::RemoveEventListener(SceneSystem::kLoadingSceneProgress,
                                     Bind<&UI_LoadSceneAsyncBarPanel::ProUpdate>(this));
}

void UI_LoadSceneAsyncBarPanel::ProUpdate(float pro) {
    barSlider->SetValue(pro);
}
