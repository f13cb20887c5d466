#include "tour/tour.h"

#include <array>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "battle/enemies/enemy_unit.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/map/map_pre.h"
#include "data/config/lv_config.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"
#include "engine/core/scenes.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "flow/player/audio_play_manager.h"
#include "flow/scenes/end_manager.h"
#include "player/prepared_save.h"
#include "player/thumb.h"
#include "screens/dialogs/ui_game_over_panel.h"
#include "screens/dialogs/ui_lose_panel.h"
#include "screens/dialogs/ui_pause_panel.h"
#include "screens/dialogs/ui_win_panel.h"
#include "screens/hud/battle_hud.h"
#include "screens/menu/ui_achievement_panel.h"
#include "screens/menu/ui_choose_first_hero_button.h"
#include "screens/menu/ui_choose_first_hero_panel.h"
#include "screens/menu/ui_main_menu_panel.h"
#include "screens/menu/ui_maker_panel.h"
#include "screens/options/ui_option_panel.h"
#include "screens/player/ui_audio_player.h"
#include "screens/prep/ui_battle_ready_panel.h"
#include "screens/prep/ui_gaming_buy_panel_pre.h"
#include "screens/scenepanels/ui_end_panel.h"
#include "screens/shop/ui_shop_choose_up_pre.h"
#include "screens/shop/ui_shop_panel.h"
#include "screens/tutorial/ui_teaching01_panel.h"
#include "screens/tutorial/ui_teaching02_panel.h"
#include "tour/tourist.h"

using namespace engine;

namespace {

/// For file names, in the order of `GameData::mapKinds`.
constexpr std::array<std::string_view, GameData::mapKinds.size()> kGroundNames{"grass", "mud",   "desert",
                                                                               "snow",  "swamp", "arena"};

/// The levels that the tour stops at, wherever the table has them.
struct Stops {
    int firstSurvival = 0;
    int last = 0;
    /// The first level whose ground can turn to lava.
    int lava = 0;
    /// For each ground, a level from the middle of those that are fought on it.
    std::vector<int> byGround;
};

Stops FindStops() {
    const auto& levels = RescouresManager::GetConfig<LvConfig>()->dic;
    Stops stops{.last = static_cast<int>(levels.size())};
    for (const auto& [lv, row] : levels) {
        if (row.isVampireLv && stops.firstSurvival == 0) stops.firstSurvival = lv;
        if (!row.isVampireLv && row.polluteCoe > 0 && stops.lava == 0) stops.lava = lv;
    }
    for (const std::string_view ground : GameData::mapKinds) {
        std::vector<int> onGround;
        for (const auto& [lv, row] : levels) {
            if (row.mapKind == ground) onGround.push_back(lv);
        }
        if (onGround.empty()) throw std::runtime_error(fmt::format("no level is fought on {}", ground));
        stops.byGround.push_back(onGround[onGround.size() / 2]);
    }
    return stops;
}

UI_BattleReadyPanel& ContinueRun(Tourist& tourist, const PreparedSave& save) {
    StartFrom(tourist.game, save);
    return tourist.Open<UI_BattleReadyPanel>(*WaitFor<UI_MainMenuPanel>(tourist.game).newGameButton);
}

void TakeBoost(Tourist& tourist, const UI_BattleReadyPanel& camp) {
    if (!camp.buyPanelList.empty()) tourist.game.Click(*camp.buyPanelList.front()->thisButton);
}

void StartBattle(Tourist& tourist, const UI_BattleReadyPanel& camp) {
    TakeBoost(tourist, camp);
    tourist.game.Click(*camp.startGameButton);
    tourist.game.FinishLoading();
}

/// Fights on past the opening until the enemies are as many as they ever were and something is in the air.
void AwaitThickOfIt(Tourist& tourist) {
    constexpr float opening = 12;
    constexpr float latest = 25;
    const BattleManagerBase& battle = *BattleManagerBase::Live();
    std::size_t most = 0;
    tourist.FightUntil([&](float seconds) {
        const std::size_t enemies = battle.enemyArea->GetAllInTree<EnemyUnit>().size();
        if (seconds >= opening) return (enemies >= most && battle.bulletArea->ChildCount() > 0) || seconds > latest;
        most = std::max(most, enemies);
        return false;
    });
}

void VisitShopAndAchievements(Tourist& tourist, const UI_MainMenuPanel& menu, std::string_view stage) {
    GameDriver& game = tourist.game;
    const auto& shop = tourist.Open<UI_ShopPanel>(*menu.shopButton);
    tourist.Admire(fmt::format("shop_{}", stage));
    game.Click(*shop.uI_ShopChooseUpPreDic.at(GameData::shopping_chestLv)->thisToggle);
    game.Click(*shop.upButton);
    game.Run(0.5f);
    tourist.Snap(fmt::format("shop_{}_buying", stage));
    game.Click(*shop.backButton);

    const auto& achievements = tourist.Open<UI_AchievementPanel>(*menu.achievementButton);
    game.Run(1);
    tourist.Admire(fmt::format("achievements_{}", stage));
    game.Click(*achievements.closeButton);
}

void VisitAsNewPlayer(Tourist& tourist) {
    GameDriver& game = tourist.game;
    game.Run(1);
    tourist.Admire("logo");
    WaitUntil(game, "the loading bar", [] { return SceneList().IsLoading(); });
    game.Step(2);
    tourist.Snap("loading");

    const auto& menu = WaitFor<UI_MainMenuPanel>(game);
    tourist.Admire("menu_new");
    VisitShopAndAchievements(tourist, menu, "new");
    const auto& makers = tourist.Open<UI_MakerPanel>(*menu.helpMakerButton);
    tourist.Admire("makers");
    game.Click(*makers.closeButton);

    const auto& options = tourist.Open<UI_OptionPanel>(*menu.optionButton);
    tourist.Admire("options");
    Dropdown& languages = *options.languageDropDown;
    game.Click(languages);
    // An open list lies over other text by design, so it is not audited.
    tourist.Photograph("options_languages");
    game.Click(*languages.options.at(static_cast<std::size_t>(languages.Value())).button);
    game.Click(*options.closeButton);

    const auto& heroes = tourist.Open<UI_ChooseFirstHeroPanel>(*menu.newGameButton);
    tourist.Admire("first_hero_new");
    const auto& camp = tourist.Open<UI_BattleReadyPanel>(*heroes.chooseHeroDic.at(GameData::weapon_Sword)->thisButton);
    tourist.Admire("camp_first_level");
    StartBattle(tourist, camp);
}

void PlayAndLoseFirstLevel(Tourist& tourist) {
    GameDriver& game = tourist.game;
    WaitFor<UI_Teaching01Panel>(game);
    for (int page = 1; page <= UI_Teaching01Panel::kPageCount; ++page) {
        tourist.Admire(fmt::format("tutorial_{}", page));
        game.Tap({0, 0});
    }
    tourist.FightFor(12);
    tourist.Snap("battle_first_level");

    const auto& pause = tourist.Open<UI_PausePanel>(*BattleManagerBase::Live()->hud->optionButton);
    tourist.Admire("pause");
    game.Click(*pause.closeButton);

    const auto& defeat = WaitFor<UI_LosePanel>(game);
    tourist.Admire("defeat");
    const auto& results = tourist.Open<UI_GameOverPanel>(*defeat.gameOverButton);
    tourist.Admire("results_defeat");
    tourist.Open<UI_MainMenuPanel>(*results.yesButton);
}

void VisitAsRegular(Tourist& tourist) {
    StartFrom(tourist.game, {.progress = 0.4f});
    VisitShopAndAchievements(tourist, WaitFor<UI_MainMenuPanel>(tourist.game), "midway");
}

void VisitAsVeteran(Tourist& tourist) {
    GameDriver& game = tourist.game;
    StartFrom(game, {.progress = 1, .difficulty = 3});
    const auto& menu = WaitFor<UI_MainMenuPanel>(game);
    tourist.Admire("menu_complete");
    VisitShopAndAchievements(tourist, menu, "complete");
    const auto& heroes = tourist.Open<UI_ChooseFirstHeroPanel>(*menu.newGameButton);
    tourist.Admire("first_hero_complete");
    game.Click(*heroes.backButton);

    game.Click(*menu.audioPlayerButton);
    game.FinishLoading();
    game.Run(8);
    tourist.Snap("music_player");
    tourist.Open<UI_MainMenuPanel>(*AudioPlayManager::Instance->panel->backButton);
}

/// Buys in the shop and pauses, both over the camp, whose own counters show behind.
void VisitFromCamp(Tourist& tourist, const UI_BattleReadyPanel& camp) {
    GameDriver& game = tourist.game;
    const auto& shop = tourist.Open<UI_ShopPanel>(*camp.baseCityButton);
    game.Click(*shop.uI_ShopChooseUpPreDic.at(GameData::shopping_chestLv)->thisToggle);
    game.Click(*shop.upButton);
    game.Run(0.5f);
    tourist.Snap("camp_shop_buying");
    game.Click(*shop.backButton);

    const auto& pause = tourist.Open<UI_PausePanel>(*camp.optionButton);
    tourist.Admire("camp_pause");
    game.Click(*pause.closeButton);
}

void WinFirstSurvival(Tourist& tourist, int level) {
    GameDriver& game = tourist.game;
    const auto& camp =
        ContinueRun(tourist, {.progress = 0.3f, .level = level, .isHardy = true, .knowsTutorials = false});
    tourist.Admire("camp_survival");
    StartBattle(tourist, camp);
    WaitFor<UI_Teaching02Panel>(game);
    tourist.Admire("tutorial_survival");
    game.Tap({0, 0});

    tourist.FightToTheEnd();
    tourist.Admire("battle_won");
    WaitFor<UI_WinPanel>(game);
    game.Run(3);
    tourist.Admire("victory");
    game.Tap({0, 0});
    WaitFor<UI_BattleReadyPanel>(game);
    tourist.Admire("camp_boosts");
    TakeBoost(tourist, camp);
    tourist.Admire("camp_midway");
    VisitFromCamp(tourist, camp);
}

void FightOnEveryGround(Tourist& tourist, const Stops& stops) {
    for (std::size_t ground = 0; ground < kGroundNames.size(); ++ground) {
        const int level = stops.byGround[ground];
        const float progress = static_cast<float>(level) / static_cast<float>(stops.last);
        const auto& camp = ContinueRun(tourist, {.progress = progress, .level = level, .isHardy = true});
        tourist.Admire(fmt::format("camp_{}", kGroundNames[ground]));
        StartBattle(tourist, camp);
        AwaitThickOfIt(tourist);
        tourist.Snap(fmt::format("battle_{}", kGroundNames[ground]));
    }
}

void ReachEnding(Tourist& tourist, int lastLevel) {
    GameDriver& game = tourist.game;
    const auto& camp = ContinueRun(tourist, {.progress = 1, .level = lastLevel, .isHardy = true});
    tourist.Admire("camp_last_level");
    StartBattle(tourist, camp);
    tourist.FightFor(10);
    tourist.Snap("battle_last_level");
    tourist.FightToTheEnd();
    WaitFor<UI_WinPanel>(game);
    game.Run(1);
    game.Tap({0, 0});
    game.FinishLoading();

    const Button& settle = *EndManager::Instance->endPanel->settlementButton;
    WaitUntil(game, "the end of the story", [&] { return GameDriver::CanClick(settle); });
    tourist.Admire("ending");
    const auto& results = tourist.Open<UI_GameOverPanel>(settle);
    tourist.Admire("results_ending");
    game.Click(*results.yesButton);
    game.Run(1);
    tourist.Admire("ending_makers");
    WaitFor<UI_MainMenuPanel>(game);
    tourist.Admire("menu_after_ending");
}

/// Walks the leader from point to point, as far as the map reaches, and lets the band come to rest.
void Walk(GameDriver& game, std::initializer_list<engine::Vec2> route) {
    const BattleManagerBase& battle = *BattleManagerBase::Live();
    const Node& leader = battle.playerControl->GetNode();
    const engine::Vec2 reach = battle.mapPre->mapSize - 0.1f;
    Thumb thumb;
    for (const engine::Vec2 point : route) {
        WaitUntil(game, "the walk", [&] {
            const engine::Vec2 way = glm::clamp(point, -reach, reach) - engine::Vec2(leader.Position());
            if (glm::length(way) < 0.05f) return true;
            thumb.Push(Normalized(way));
            return false;
        });
    }
    thumb.Lift();
    game.Run(1.5f);
}

/// Where the leader's feet are on the canvas.
engine::Vec2 LeaderOnCanvas() {
    const engine::Vec2 feet(BattleManagerBase::Live()->playerControl->GetNode().Position());
    return Canvas::FromScreen(Camera::Main()->WorldToScreen(feet));
}

/// Before the first kill, the leader just below the reclaimed middle, on blight. Then the band, stretched out by a
/// walk about the field, at rest after coming down on to the middle, so that each follower stands behind the one in
/// front. Then, in the thick of the fight, a drag that starts on the leader, as a mouse does.
void WatchTheBand(Tourist& tourist, int level) {
    GameDriver& game = tourist.game;
    for (const int bandSize : {4, 8}) {
        StartBattle(tourist,
                    ContinueRun(tourist, {.progress = 0.5f, .level = level, .bandSize = bandSize, .isHardy = true}));
        Walk(game, {{0.05f, -1.1f}});
        tourist.Snap(fmt::format("band_of_{}_below_reclaimed", bandSize));
        Walk(game, {{2.5f, -1.1f}, {2.5f, 2.5f}, {-0.5f, 2.5f}, {-0.5f, -0.4f}});
        tourist.Snap(fmt::format("band_of_{}_at_rest", bandSize));
    }
    AwaitThickOfIt(tourist);
    Thumb mouse(LeaderOnCanvas());
    for (float share = 0; share < 0.7f; share += 0.05f) {
        mouse.Push({share, share / 2});
        game.Step();
    }
    tourist.Snap("dragging_from_the_leader");
    mouse.Lift();
}

/// A hero who joins while the leader marches down the field, at the moment that its name shows as it falls in behind.
void WatchARecruit(Tourist& tourist, int level) {
    GameDriver& game = tourist.game;
    StartBattle(tourist, ContinueRun(tourist, {.progress = 0.5f, .level = level, .bandSize = 1, .isHardy = true}));
    Walk(game, {{0.5f, 2.5f}});
    Thumb thumb;
    const auto march = [&](float seconds) {
        for (float gone = 0; gone < seconds; gone += GameDriver::kFrame) {
            thumb.Push({0, -1});
            game.Step();
            tourist.Watch("recruit_on_the_march");
        }
    };
    march(0.5f);
    // As an experience book of a kind not yet in the band does.
    BattleManagerBase::Live()->AddTeammateExp(GameData::weaponKinds.at(1));
    march(0.8f);
    tourist.Snap("recruit_on_the_march");
    // On until the name has faded, and the recruit has fallen in behind the leader, who stands at the edge by then.
    march(TeammateControlPre::kNameSeconds);
    thumb.Lift();
}

/// The leader walked on to the lava nearest the top of a level, where the frame of its cell must leave the lava in
/// sight.
void StandOnLava(Tourist& tourist, int level) {
    StartBattle(tourist, ContinueRun(tourist, {.progress = 0.2f, .level = level, .isHardy = true}));
    const MapPre& map = *BattleManagerBase::Live()->mapPre;
    std::optional<engine::Vec2> lava;
    for (std::size_t i = 0; i < map.hellMapArr.size(); ++i) {
        for (std::size_t j = 0; j < map.hellMapArr[i].size(); ++j) {
            const engine::Vec2 cell = engine::Vec2(i, j) - engine::Vec2(map.mapCenterPosition) + 0.5f;
            if (map.hellMapArr[i][j] == MapPre::TileType::Hell && (!lava || cell.y > lava->y)) lava = cell;
        }
    }
    if (!lava) throw std::runtime_error(fmt::format("level {} has no lava", level));
    Walk(tourist.game, {*lava});
    tourist.Snap("leader_on_lava");
}

/// Back at the main menu straight from a battle, while the name of the camp's new track still shows.
void LeaveBattleForTheMenu(Tourist& tourist, int level) {
    StartBattle(tourist, ContinueRun(tourist, {.progress = 0.5f, .level = level, .isHardy = true}));
    const auto& pause = tourist.Open<UI_PausePanel>(*BattleManagerBase::Live()->hud->optionButton);
    tourist.Open<UI_MainMenuPanel>(*pause.backMainMenuButton);
    tourist.Snap("menu_after_battle");
}

}  // namespace

void TakeTour(GameDriver& game, const TourOptions& options) {
    game.settings.locale = options.language;
    // As a window cannot be made smaller.
    const Vec2i size = glm::max(options.size, Canvas::LeastScreenSize());
    if (size != options.size) fmt::print("The window is {}x{}, as it cannot be smaller.\n", size.x, size.y);
    game.settings.windowSize = size;
    Tourist tourist(game, options.folder);

    StartFrom(game, {});
    const Stops stops = FindStops();
    VisitAsNewPlayer(tourist);
    PlayAndLoseFirstLevel(tourist);
    VisitAsRegular(tourist);
    VisitAsVeteran(tourist);
    WinFirstSurvival(tourist, stops.firstSurvival);
    FightOnEveryGround(tourist, stops);
    ReachEnding(tourist, stops.last);
    WatchTheBand(tourist, stops.byGround.front());
    WatchARecruit(tourist, stops.byGround.front());
    StandOnLava(tourist, stops.lava);
    LeaveBattleForTheMenu(tourist, stops.byGround.front());
}
