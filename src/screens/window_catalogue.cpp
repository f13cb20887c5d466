/*
 * Registers windows, group by group, so that they can be built by class name. RegisterWindows does
 * two things for a window: it files a template that calls the class's static Build, and it enters
 * the class in the settings. Parts that are built from a template but are no windows go through
 * RegisterTemplates alone and get no entry in the settings.
 */
#include "screens/window_catalogue.h"

#include "engine/store/assets.h"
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

// Handles the classes in the order listed. A class without a static Build that takes a Node does
// not compile.
template <class... Windows>
void RegisterWindows(VelkFrame::VelkFrameSetting& setting) {
    // All templates of the list are handed to the store before the first of its windows enters the
    // settings.
    RegisterTemplates<Windows...>();
    (setting.RegisterWindow<Windows>(), ...);
}

}  // namespace

// A new window belongs in one of the RegisterWindows lists; an item that is built from a template
// of its own belongs in a RegisterTemplates list.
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
    RegisterTemplates<UI_SongListPre>();
}
