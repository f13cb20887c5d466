#include "app/content.h"

#include "app/root.h"
#include "battle/effects/dis_effect_pre.h"
#include "battle/effects/overlays.h"
#include "battle/effects/partical_effpre.h"
#include "battle/enemies/enemy_control_pre_vampire.h"
#include "battle/enemies/enemy_dummy_pre.h"
#include "battle/enemies/enemy_team_pre.h"
#include "battle/enemies/ins_enemy_tip_pre.h"
#include "battle/heroes/hero_templates.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/managers/vampire_battle_manager.h"
#include "battle/map/map_pre.h"
#include "battle/pickups/pickup_templates.h"
#include "battle/projectiles/enemy_trap_pre.h"
#include "battle/projectiles/strike_templates.h"
#include "battle/spawn/canva_manager.h"
#include "battle/spawn/spawn_keys.h"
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
#include "screens/dialogs/ui_game_over_panel.h"
#include "screens/dialogs/ui_give_up_extra_teammate_panel.h"
#include "screens/dialogs/ui_lose_panel.h"
#include "screens/dialogs/ui_pause_panel.h"
#include "screens/dialogs/ui_win_panel.h"
#include "screens/hud/ui_battle_main_panel.h"
#include "screens/hud/ui_record_point_pre.h"
#include "screens/hud/ui_teammate_world_bar_pre.h"
#include "screens/hud/ui_vampire_panel.h"
#include "screens/menu/ui_achievement_panel.h"
#include "screens/menu/ui_choose_first_hero_panel.h"
#include "screens/menu/ui_hero_data_panel.h"
#include "screens/menu/ui_main_menu_panel.h"
#include "screens/menu/ui_maker_panel.h"
#include "screens/menu/ui_rank_panel.h"
#include "screens/menu/ui_scene_teammate_zheng_li_panel.h"
#include "screens/options/ui_option_panel.h"
#include "screens/overlays.h"
#include "screens/player/ui_song_list_pre.h"
#include "screens/prep/ui_battle_ready_panel.h"
#include "screens/scenepanels/ui_load_scene_async_bar_panel.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/tutorial/ui_story_introduce_plan.h"
#include "screens/tutorial/ui_teaching01_panel.h"
#include "screens/tutorial/ui_teaching02_panel.h"

using namespace engine;

namespace {

/// Windows and their items are filed under their class names.
template <class... Classes>
void RegisterTemplates() {
    (Store().RegisterTemplate(VelkFrame::FullName<Classes>(), [](Node& node) { Classes::Build(node); }), ...);
}

template <class... Windows>
void RegisterWindows(VelkFrame::VelkFrameSetting& setting) {
    RegisterTemplates<Windows...>();
    (setting.RegisterWindow<Windows>(), ...);
}

void RegisterMaterials() {
    const auto add = [](std::string_view key, Color tint) { Store().Add(key, Material()).tint = tint; };
    add(GameManager::kWhiteMaterialKey, colors::white);
    add(GameManager::kBlackMaterialKey, Color::Hex(0x0e0a1a));
    add(GameManager::kYellowMaterialKey, colors::yellow);
}

void RegisterBattle() {
    // Heroes, map and pickups
    RegisterHeroTemplates();
    RegisterPickupTemplates();
    Store().RegisterTemplate(spawnKey::mapDecoration, BuildMapDecoration);

    // Enemies, projectiles and effects
    for (const EnemyLook& look : EnemyLooks()) {
        Store().RegisterTemplate(GameData::PrefabName(look.enemyName),
                                 [&look](Node& root) { BuildEnemyModel(root, look); });
    }
    for (const StrikeLook& look : StrikeLooks()) {
        Store().RegisterTemplate(look.key, [&look](Node& root) { BuildStrike(root, look); });
    }
    Store().RegisterTemplate(spawnKey::enemyTeam, BuildEnemyTeam);
    Store().RegisterTemplate(spawnKey::enemy, BuildEnemyControl);
    Store().RegisterTemplate(spawnKey::enemyVampire, BuildEnemyControlVampire);
    Store().RegisterTemplate(spawnKey::enemyTip, BuildInsEnemyTip);
    Store().RegisterTemplate(spawnKey::dummy, BuildEnemyDummy);
    Store().RegisterTemplate(spawnKey::trap, BuildEnemyTrap);
    Store().RegisterTemplate(spawnKey::hitEffect, BuildHitEffect);
    Store().RegisterTemplate(spawnKey::flashEffect, BuildFlashEffect);
    Store().RegisterTemplate(spawnKey::replyEffect, BuildReplyEffect);
    Store().RegisterTemplate(spawnKey::dustEffect, BuildDustEffect);
    Store().RegisterTemplate(spawnKey::disEffect, BuildDisEffect);
    Store().RegisterTemplate(spawnKey::freeze, BuildFreezeGo);
    Store().RegisterTemplate(spawnKey::slow, BuildSlowGo);
    Store().RegisterTemplate(spawnKey::shield, BuildShieldGo);
    Store().RegisterTemplate(spawnKey::battleValue, BuildBattleValueText);
}

void RegisterScreens(VelkFrame::VelkFrameSetting& setting) {
    RegisterOverlayTemplates();
    RegisterWindows<UI_LoadSceneAsyncBarPanel>(setting);

    // Main menu
    RegisterWindows<UI_MainMenuPanel, UI_ChooseFirstHeroPanel, UI_AchievementPanel, UI_MakerPanel, UI_HeroDataPanel,
                    UI_RankPanel, UI_SceneTeammateZhengLiPanel>(setting);
    RegisterTemplates<UI_SceneTeammateZhengLiTeammatePre>();

    // Preparation and shop
    RegisterWindows<UI_BattleReadyPanel, UI_ShopPanel>(setting);
    RegisterTemplates<UI_GamingBuyPanelPre, UI_LvProPre, UI_BattleReadyAvaPre>();

    // Battle
    RegisterWindows<UI_BattleMainPanel, UI_VampirePanel, UI_PausePanel, UI_WinPanel, UI_LosePanel, UI_GameOverPanel,
                    UI_GiveUpExtraTeammatePanel>(setting);
    RegisterTemplates<UI_RecordPointPre, UI_TeammateWorldBarPre>();

    // Options and tutorials
    RegisterWindows<UI_OptionPanel, UI_Teaching01Panel, UI_Teaching02Panel, UI_StoryIntroducePlan>(setting);

    // Music player
    Store().RegisterTemplate(VisableGroup::kTemplateKey, VisableGroup::Build);
    RegisterTemplates<UI_SongListPre>();
}

void RegisterScenes(const GameSettings& settings) {
    Scenes& scenes = SceneList();
    scenes.Register(GameData::sceneName_Logo, [settings](Scene& scene) {
        BuildRoot(scene.AddRoot("VelkFrameRoot"), settings);
        LogoManager::BuildScene(scene);
    });
    scenes.Register(GameData::sceneName_MainMenu, MainMenuManager::BuildScene);
    scenes.Register(GameData::sceneName_End, EndManager::BuildScene);
    scenes.Register(GameData::sceneName_AudioPlay, AudioPlayManager::BuildScene);
    scenes.Register(TeachManager::kSceneName, TeachManager::BuildScene);
    scenes.Register(GameData::sceneName_Battle, BattleSceneManager::BuildScene);
    scenes.Register(GameData::sceneName_BattleVampire, VampireBattleManager::BuildScene);
    scenes.Register(GameData::sceneName_BattleReady, BattleReadyManager::BuildScene);
}

}  // namespace

void RegisterContent() {
    GameSettings settings;
    Store().RegisterTemplate(VelkFrame::AudioModule::kAudioPlayKey, VelkFrame::AudioModule::BuildAudioPlay);
    RegisterMaterials();
    RegisterBattle();
    RegisterScreens(settings.framework);
    RegisterScenes(settings);
}

void StartGame() {
    RegisterContent();
    SceneList().Load(GameData::sceneName_Logo);
}
