/*
 * Brings the game up and shuts it down. `OnStart` fills the pools, loads materials and records,
 * then starts the first scene's entry manager by hand; for later scenes the load event does that.
 * The listeners last from `EventAdd` to `EventRemove`, and quitting saves settings, progress and
 * run before the world ends.
 */
#include "flow/game/game_manager.h"

#include "data/config/data_config.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"
#include "engine/graphics/sprite.h"
#include "framework/event/event_system.h"
#include "framework/res/res_system.h"
#include "framework/scene/scene_system.h"

using namespace VelkFrame;

void GameManager::OnStart() {
    joystickGo->SetActive(false);
    PoolInit();
    whiteMaterial = ResSystem::LoadAsset<engine::Material>(kWhiteMaterialKey);
    blackMaterial = ResSystem::LoadAsset<engine::Material>(kBlackMaterialKey);
    yellowMaterial = ResSystem::LoadAsset<engine::Material>(kYellowMaterialKey);
    // Comes before the entry manager runs, which may read the records and the shield scale.
    Init();
    FindFirstInitManagerInScene();
    EventAdd();
}

void GameManager::Init() {
    const auto& shield = RescouresManager::GetConfig<BattleBuyConfig>()->dic.at(GameData::propertyName_ShieldHp);
    shieldHpBase = RescouresManager::GetConfig<DataConfig>()->shieldHpBase;
    // The fraction is cut off: a coefficient of 0.5, 5 levels and a base of 1 give 3.5, so 3
    // charges.
    shieldMaxHpAll =
        static_cast<int>(shield.lvUpCoe * static_cast<float>(shield.maxLv) + static_cast<float>(shieldHpBase));
    killRankId = 0;
    LoadRecords();
}

void GameManager::EventAdd() {
    EventSystem::AddEventListener(SceneSystem::kLoadSceneSucceed, Bind<&GameManager::LoadSceneOverEvent>(this));
    EventSystem::AddEventListener(GameData::playNewBgm, Bind<&GameManager::SetBgmUI>(this));
}

void GameManager::EventRemove() {
    EventSystem::RemoveEventListener(SceneSystem::kLoadSceneSucceed, Bind<&GameManager::LoadSceneOverEvent>(this));
    EventSystem::RemoveEventListener(GameData::playNewBgm, Bind<&GameManager::SetBgmUI>(this));
}

void GameManager::QuitGame() {
    engine::World::Current().HideWindow();
    SaveGameSetting();
    SaveGame();
    engine::World::Current().Quit();
}
