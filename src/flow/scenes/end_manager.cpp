/*
 * Closes a won run in steps: `Init` records the win and opens the end panel, `OpenSettlementPanel`
 * shows the results, and `GameOverLeftScene` fades in a cover that leads to `EnterLogo`. The panel
 * and the cover are both built with the scene, and `makerCG` stays at alpha 0 until the fade.
 */
#include "flow/scenes/end_manager.h"

#include "data/gamedata/names.h"
#include "flow/game/game_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/ui/ui_system.h"
#include "screens/kit/kit.h"
#include "screens/menu/makers_card.h"
#include "screens/scenepanels/ui_end_panel.h"

using namespace engine;

namespace {

constexpr float kCoverFadeSeconds = 1;
constexpr float kCoverHoldSeconds = 3;

CanvasGroup& BuildCover(Node& screen) {
    Node& cover = AddRect(screen, "Cover");
    kit::Backdrop(cover, "pictures/ending").color = kit::palette::stone;
    BuildMakersCard(kit::Panel(cover, Centred({0, 0}, kMakersCardSize + Vec2(80, 70)), kit::Surface::Paper));
    auto& group = cover.Add<CanvasGroup>();
    group.alpha = 0;
    // The cover exists from the start, so while unseen it must let the pointer through to the
    // panel.
    group.blocksPointer = false;
    return group;
}

}  // namespace

void EndManager::BuildScene(Scene& scene) {
    AddMainCamera(scene, kit::palette::night);
    Node& screen = scene.AddRoot("Ending");
    screen.Add<Canvas>();
    auto& manager = AddManagerRoot(scene).Add<EndManager>();
    manager.endPanel = UI_EndPanel::Build(AddRect(screen, "Panel"));
    manager.makerCG = BuildCover(screen);
}

void EndManager::Init() {
    endPanel->GetNode().SetActive(true);
    makerCG->alpha = 0;
    GameManager& game = *GameManager::Instance;
    // Compared before the count goes up: with 3 open, a run at 3 opens 4, while a run at 2 changes
    // nothing. The save and the panel come afterwards, so that they get the new number.
    isOpenNewLv = game.thisGameGZ.hardLv == game.allGameGz.hardMaxLvOpen;
    if (isOpenNewLv) ++game.allGameGz.hardMaxLvOpen;
    // The campaign is won: closing the game at any moment from here on must neither lose it nor replay its end.
    game.SaveRunOver();
    endPanel->Init(game.allGameGz.hardMaxLvOpen);
    AudioManager::Instance->PlayEndBgm();
}

void EndManager::OpenSettlementPanel() {
    GameManager::Instance->ShowResults();
}

void EndManager::GameOverLeftScene() {
    AudioManager::Instance->BgmStop();
    endPanel->GetNode().SetActive(false);
    VelkFrame::UISystem::CloseAllWindow();
    TweenFade(*makerCG, 1, kCoverFadeSeconds).OnComplete([this] {
        // With the fade, `EnterLogo` comes about 4 seconds after the call. The callbacks hold
        // `this`, so the manager has to outlive them.
        CallLater(kCoverHoldSeconds, [this] { EnterLogo(); });
    });
}

void EndManager::EnterLogo() {
    UnInit();
    GameManager::Instance->ThisGameOver();
    GameManager::EnterNewScene(GameData::sceneName_Logo);
}

void EndManager::UnInit() {
    makerCG->alpha = 0;
    endPanel->UnInit();
}
