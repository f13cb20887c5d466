/*
 * Shows the logo panel on a black screen with the music stopped, until `EnterMainScene` shuts the
 * panel down and moves on to the main menu.
 */
#include "flow/scenes/logo_manager.h"

#include "data/gamedata/names.h"
#include "flow/game/game_manager.h"
#include "flow/sound/audio_manager.h"
#include "screens/scenepanels/ui_logo_panel.h"

void LogoManager::BuildScene(engine::Scene& scene) {
    AddMainCamera(scene, engine::colors::black);
    AddManagerRoot(scene).Add<LogoManager>().panel = UI_LogoPanel::Build(scene.AddRoot("Logo"));
}

void LogoManager::Init() {
    panel->Init();
    AudioManager::Instance->BgmStop();
}

void LogoManager::EnterMainScene() {
    panel->UnInit();
    GameManager::EnterNewScene(GameData::sceneName_MainMenu);
}
