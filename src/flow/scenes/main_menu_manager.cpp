/*
 * Fills the wall with a model for each configured hero of eight kinds, and turns menu actions into
 * changes of the run or of the scene. `Init` needs its order: `DataSet` points `weaponOpenMaxDic`
 * at the record, `InsModel` fills `modelDic`, and `SetModel` reads both to colour the figures.
 * Starting or continuing a run leads through `EnterBattleReadyScene`, which stores the difficulty
 * and returns the models before the scene changes. Until then the choice is held in
 * `chooseHardLv`.
 */
#include "flow/scenes/main_menu_manager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "battle/heroes/teammate_model_pre.h"
#include "battle/spawn/instance_manager.h"
#include "battle/spawn/record_factories.h"
#include "data/config/data_config.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"
#include "engine/core/console.h"
#include "engine/core/scenes.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/time/clock.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/posed_model.h"
#include "flow/scenes/shopping_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/ui/ui_system.h"
#include "screens/kit/palette.h"
#include "screens/menu/hero_wall.h"
#include "screens/menu/menu_scenery.h"
#include "screens/menu/ui_achievement_panel.h"
#include "screens/menu/ui_choose_first_hero_panel.h"
#include "screens/menu/ui_main_menu_panel.h"
#include "screens/menu/ui_maker_panel.h"
#include "screens/tips.h"

using namespace engine;
using VelkFrame::UISystem;

namespace {

struct WallColumn {
    std::string_view kind;
    Ref<Node> MainMenuManager::* node;
    /// Figures face left; those in the left cabinet are mirrored to look at the title.
    float xScale;
};

// `BuildScene` fills the node members through this table, and `InsModel` reads them back.
// `SetModel` looks up a model for each hero in the config, so a new kind there needs a row here
// too.
constexpr std::array kWallColumns{
    WallColumn{GameData::weapon_Sword, &MainMenuManager::swordModelTran, -1},
    WallColumn{GameData::weapon_Knife, &MainMenuManager::knifeModelTran, -1},
    WallColumn{GameData::weapon_Spear, &MainMenuManager::spearModelTran, -1},
    WallColumn{GameData::weapon_Axe, &MainMenuManager::axeModelTran, -1},
    WallColumn{GameData::weapon_Bow, &MainMenuManager::bowModelTran, 1},
    WallColumn{GameData::weapon_Blot, &MainMenuManager::blotModelTran, 1},
    WallColumn{GameData::weapon_Fan, &MainMenuManager::fanModelTran, 1},
    WallColumn{GameData::weapon_Wand, &MainMenuManager::wandModelTran, 1},
};

const auto& KillTitles() {
    return RescouresManager::GetConfig<DataConfig>()->killTitleDic;
}

const auto& HeroesByKind() {
    return RescouresManager::GetConfig<TeammateConfig>()->dic;
}

/// The battle's ring has no place on a shelf, and a halo would blot out a locked hero's outline. The model gets both
/// back with its colours, when it returns to its pool.
void HideTrappings(const TeammateModelPre& model, bool isLocked) {
    for (const auto& sprite : model.bodySprArray) {
        const std::string& part = sprite->GetNode().name;
        if (part == "shadow" || (isLocked && part == "halo")) sprite->color = colors::clear;
    }
}

}  // namespace

void MainMenuManager::BuildScene(Scene& scene) {
    AddMainCamera(scene, kit::palette::night);
    Node& screen = scene.AddRoot("Scenery");
    screen.Add<Canvas>();
    BuildMenuScenery(screen);

    auto& manager = AddManagerRoot(scene).Add<MainMenuManager>();
    manager.wall = HeroWall::AddTo(screen);
    for (const WallColumn& column : kWallColumns) manager.*column.node = manager.wall->Column(column.kind);
    // The title with the lowest threshold is the fallback, for a player whose kills reach none.
    // The table must have at least one entry.
    manager.killTitle = std::min_element(KillTitles().begin(), KillTitles().end())->second;
}

bool MainMenuManager::CanBeFirstHero(std::string_view kind) {
    return kind != GameData::weapon_Axe && kind != GameData::weapon_Wand;
}

void MainMenuManager::Init() {
    Time().timeScale = 1;
    UISystem::CloseAllWindow();
    GameManager::Instance->SaveGame();
    DataSet();
    InsModel();
    SetModel();
    panel = UISystem::Show<UI_MainMenuPanel>();
    AudioManager::Instance->BgmStop();
    AudioManager::Instance->PlayBGMMainMenu();
}

void MainMenuManager::DataSet() {
    const AllGameGZ& progress = GameManager::Instance->allGameGz;
    weaponOpenMaxDic = &progress.weaponOpenMaxDic;
    for (const auto& [kind, openLv] : *weaponOpenMaxDic) {
        if (CanBeFirstHero(kind)) canChooseDic[kind] = openLv;
    }
    std::optional<int> highestReached;
    for (const auto& [threshold, title] : KillTitles()) {
        // While `highestReached` is empty the second test is false, so the first title within
        // reach is taken. With thresholds 0, 100 and 500 and 250 kills, 0 and then 100 are
        // accepted and 500 is passed over; the table's order makes no difference.
        if (threshold > progress.historyKillTop.front() || threshold < highestReached) continue;
        highestReached = threshold;
        killTitle = title;
    }
    isAudioPlayOpen = GameManager::Instance->IsCheckAchievementOpen(GameData::achievementOpen_MusicPlayerOpen);
    chooseHardLv = GameManager::Instance->thisGameGZ.hardLv;
}

void MainMenuManager::InsModel() {
    modelDic.clear();
    for (const WallColumn& column : kWallColumns) {
        for (const auto& [lv, row] : HeroesByKind().at(column.kind)) {
            Ref<TeammateModelPre> model = InstanceManager::InsTeammateModelPre(row.prefabName, this->*column.node);
            model->GetNode().LocalScale() = {column.xScale, 1, 1};
            // Level 1 stands at height 0, level 3 at height 2.
            model->GetNode().LocalPosition() = {0, row.lv - 1, 0};
            model->faction->LocalScale() = Vec3(HeroWall::kFigureScale);
            model->anim->Play(GameData::Anim_Move);
            // Names have to be unique across all kinds: a second hero of the same name would push
            // the first out of the dictionary, and `UnInit` would not return that model.
            modelDic[row.thisName] = model;
        }
    }
}

void MainMenuManager::SetModel() {
    for (const auto& [kind, rows] : HeroesByKind()) {
        // Open means up to and including this level: at 2, the heroes of levels 1 and 2 keep their
        // colours and level 3 turns black. Both counters add to what they hold, so they fit a
        // single call for each manager.
        const int openLv = weaponOpenMaxDic->at(kind);
        for (const auto& [lv, row] : rows) {
            TeammateModelPre& model = *modelDic.at(row.thisName);
            if (openLv < lv) {
                model.SetBlack();
            } else {
                model.SetWhite();
                ++openCount;
            }
            // Comes after the colouring, which would otherwise give the hidden parts a colour
            // again.
            HideTrappings(model, openLv < lv);
            ++allCount;
        }
        wall->ShowOpen(kind, openLv);
    }
}

void MainMenuManager::UnInit() {
    for (const auto& [name, model] : modelDic) {
        // Restores the colours first, so that a darkened model does not go back to its pool black
        // and turn up like that elsewhere.
        model->SetWhite();
        ReturnPosedModel(*model);
    }
    modelDic.clear();
}

void MainMenuManager::StartNewGameEvent() {
    if (GameManager::Instance->thisGameGZ.isNew) {
        UISystem::Show<UI_ChooseFirstHeroPanel>();
    } else {
        EnterBattleReadyScene();
    }
}

void MainMenuManager::ChooseNewHero(std::string_view kind) {
    ThisGameGZ& run = GameManager::Instance->thisGameGZ;
    run.AddHero(InstanceManager::InsTeammateGz(kind, 1));
    // Cleared before the scene changes, so that `StartNewGameEvent` later continues this run
    // instead of asking for a first hero again.
    run.isNew = false;
    EnterBattleReadyScene();
}

void MainMenuManager::CloseChoosePanel() {
    UISystem::Close<UI_ChooseFirstHeroPanel>();
}

void MainMenuManager::EnterBattleReadyScene() {
    // Applies to a continued run as well as to a new one.
    GameManager::Instance->thisGameGZ.hardLv = chooseHardLv;
    UnInit();
    AudioManager::Instance->BgmStop();
    GameManager::EnterNewScene(GameData::sceneName_BattleReady);
}

void MainMenuManager::SubHardLv() {
    if (chooseHardLv <= 1) return ShowBottomTip(GameData::minHardLv);
    --chooseHardLv;
    panel->HardLvChooseSet();
}

void MainMenuManager::AddHardLv() {
    // The highest open difficulty can itself be chosen: with 3 open, 2 goes up to 3, and a further
    // step is refused.
    if (chooseHardLv >= GameManager::Instance->allGameGz.hardMaxLvOpen)
        return ShowBottomTip(GameData::nextHardLvNotOpen);
    ++chooseHardLv;
    panel->HardLvChooseSet();
}

void MainMenuManager::ShoppingEvent() {
    ShoppingManager::Instance->EnterShop();
}

void MainMenuManager::OptionEvent() {
    GameManager::Instance->OpenOptionPanel();
}

void MainMenuManager::AchievementEvent() {
    UISystem::Show<UI_AchievementPanel>();
}

void MainMenuManager::ExitEvent() {
    GameManager::Instance->QuitGame();
}

void MainMenuManager::MakerPlan() {
    UISystem::Show<UI_MakerPanel>();
}

void MainMenuManager::EnterPlayerAudioEvent() {
    GameManager::EnterNewScene(GameData::sceneName_AudioPlay);
}

void MainMenuManager::SaySomethingEvent() {
    console::Log("说些什么");
}

void MainMenuManager::QqGroupEvent() {
    console::Log("qq群");
}
