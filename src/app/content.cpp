/*
 * Gets the game ready to run and asks for its first scene. StartGame checks the essential assets,
 * registers the content and then loads the logo scene, in that order. Registration only hands
 * functions to the store and the scene list under their keys, so no tree is built until one of
 * those functions is called. The builder of the logo scene also builds the tree that stays for the
 * whole game.
 */
#include "app/content.h"

#include "app/essentials.h"
#include "app/root.h"
#include "battle/battle_templates.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/managers/vampire_battle_manager.h"
#include "data/gamedata/names.h"
#include "engine/core/scenes.h"
#include "engine/graphics/sprite.h"
#include "flow/game/game_manager.h"
#include "flow/player/audio_play_manager.h"
#include "flow/player/visable_group.h"
#include "flow/scenes/battle_ready_manager.h"
#include "flow/scenes/end_manager.h"
#include "flow/scenes/logo_manager.h"
#include "flow/scenes/main_menu_manager.h"
#include "flow/scenes/teach_manager.h"
#include "framework/audio/audio_module.h"
#include "screens/window_catalogue.h"

using namespace engine;

namespace {

void RegisterMaterials() {
    // Add hands back the stored material by reference, so the tint lands on the copy in the store.
    const auto add = [](std::string_view key, Color tint) { Store().Add(key, Material()).tint = tint; };
    add(GameManager::kWhiteMaterialKey, colors::white);
    add(GameManager::kBlackMaterialKey, Color::Hex(0x0e0a1a));
    add(GameManager::kYellowMaterialKey, colors::yellow);
}

/// In the order in which a player meets them.
void RegisterScenes(const GameSettings& settings) {
    // The first builder holds its own copy of the settings, because those in RegisterContent are a
    // local that is gone by the time Load asks for the scene.
    Scenes& scenes = SceneList();
    // The first scene brings the tree that outlasts them all.
    scenes.Register(GameData::sceneName_Logo, [settings](Scene& scene) {
        BuildRoot(scene.AddRoot("VelkFrameRoot"), settings);
        // Comes after BuildRoot, so the lasting managers are in place when the logo scene is
        // built.
        LogoManager::BuildScene(scene);
    });
    scenes.Register(GameData::sceneName_MainMenu, MainMenuManager::BuildScene);
    scenes.Register(GameData::sceneName_BattleReady, BattleReadyManager::BuildScene);
    scenes.Register(GameData::sceneName_Battle, BattleSceneManager::BuildScene);
    scenes.Register(GameData::sceneName_BattleVampire, VampireBattleManager::BuildScene);
    scenes.Register(GameData::sceneName_End, EndManager::BuildScene);
    scenes.Register(GameData::sceneName_AudioPlay, AudioPlayManager::BuildScene);
    scenes.Register(TeachManager::kSceneName, TeachManager::BuildScene);
}

}  // namespace

void RegisterContent() {
    // One object feeds both the windows and the root, which keeps their framework settings the
    // same.
    GameSettings settings;
    Store().RegisterTemplate(VelkFrame::AudioModule::kAudioPlayKey, VelkFrame::AudioModule::BuildAudioPlay);
    Store().RegisterTemplate(VisableGroup::kTemplateKey, VisableGroup::Build);
    RegisterMaterials();
    RegisterBattleTemplates();
    RegisterScreens(settings.framework);
    RegisterScenes(settings);
}

void StartGame() {
    // Goes first, because BuildRoot later reads a table without checking it for null.
    RequireEssentials();
    RegisterContent();
    SceneList().Load(GameData::sceneName_Logo);
}
