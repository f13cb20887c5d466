/*
 * Moves the game between scenes. `EnterNewScene` puts up the loading bar and starts the load; the
 * load event then reaches `LoadSceneOverEvent`, which takes the bar down and runs the new scene's
 * entry manager. Winning, and leaving for the main menu, both end in `EnterNewScene`.
 */
#include "battle/managers/battle_scene_manager.h"
#include "battle/managers/vampire_battle_manager.h"
#include "battle/spawn/record_factories.h"
#include "data/gamedata/names.h"
#include "data/resources/rescoures_manager.h"
#include "engine/core/console.h"
#include "engine/ui/canvas.h"
#include "flow/game/game_manager.h"
#include "flow/game/scene_entry.h"
#include "flow/scenes/battle_ready_manager.h"
#include "framework/scene/scene_system.h"
#include "framework/ui/ui_system.h"
#include "screens/dialogs/ui_game_over_panel.h"
#include "screens/scenepanels/ui_load_scene_async_bar_panel.h"

using namespace VelkFrame;

void GameManager::EnterNewScene(std::string_view nextScene) {
    // Goes before `Show`, or it would close the loading bar too.
    UISystem::CloseAllWindow();
    UISystem::Show<UI_LoadSceneAsyncBarPanel>();
    SceneSystem::LoadSceneAsync(nextScene);
}

void GameManager::LoadSceneOverEvent() {
    UISystem::Close<UI_LoadSceneAsyncBarPanel>();
    FindFirstInitManagerInScene();
}

void GameManager::FindFirstInitManagerInScene() {
    // Gathered first: an entry manager adds top-level nodes of its own.
    std::vector<engine::Ref<engine::Node>> managerRoots;
    for (const auto& root : engine::SceneList().Active().Roots()) {
        if (root->name == kManagerRootName) managerRoots.emplace_back(*root);
    }
    for (const auto& root : managerRoots) {
        const auto entries = root->GetAllInTree<IEnterNewSceneFirstInitManagerIE>();
        // With none or several entries under a root, none of them is initialised and an error is
        // logged; the camera and stick below are still set.
        if (entries.size() == 1) {
            entries.front()->Init();
        } else {
            engine::console::Error("Manager初始化错误");
        }
    }
    // Read after the entry managers have run, so that a camera or battle manager they set up
    // counts.
    velkCanvasCamera->camera = engine::Camera::Main();
    joystickGo->SetActive(BattleSceneManager::Instance || VampireBattleManager::Instance);
}

void GameManager::CheckWinTo() const {
    // With 10 levels in the config, level 10 still goes to the preparation and 11 to the ending.
    const bool finished = std::ssize(RescouresManager::GetConfig<LvConfig>()->dic) < thisGameGZ.lv;
    EnterNewScene(finished ? GameData::sceneName_End : GameData::sceneName_BattleReady);
}

void GameManager::ThisGameOver() {
    thisGameGZ = InstanceManager::InsNewThisGameGZ();
}

void GameManager::BackToMainMenu() {
    // Also sets the time scale back to 1; a battle left from the pause would otherwise hand its
    // stopped clock to the menu.
    ClosePausePanel();
    if (BattleSceneManager::Instance) BattleSceneManager::Instance->UnInit();
    if (VampireBattleManager::Instance) VampireBattleManager::Instance->UnInit();
    if (BattleReadyManager::Instance) BattleReadyManager::Instance->UnInit();
    EnterNewScene(GameData::sceneName_MainMenu);
}

void GameManager::ShowResults() {
    killRankId = allGameGz.AddHistoryKillRank(thisGameGZ.killCountThisGame);
    UISystem::Show<UI_GameOverPanel>();
}
