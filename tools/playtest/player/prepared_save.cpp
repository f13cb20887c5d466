/*
 * Builds a save out of a few numbers and has the game itself store it. The first start brings up
 * the manager whose records are replaced; the second start loads what was written. One function
 * fills the lasting record and another the current run, both beginning with the factories'
 * defaults and scaling totals by a share. With no progress or no level, the matching record keeps
 * those defaults.
 */
#include "player/prepared_save.h"

#include <algorithm>
#include <ranges>

#include "battle/spawn/record_factories.h"
#include "data/config/lv_config.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"
#include "driver/game_driver.h"
#include "flow/game/game_manager.h"

namespace {

/// What a player has by the end of it all.
constexpr int kMoney = 24680;
constexpr int kKills = 13570;
constexpr int kBestRunKills = 2400;
constexpr float kHardyHealthBonus = 500;

int ShareOf(int whole, float share) {
    return engine::RoundToInt(static_cast<float>(whole) * share);
}

int LevelCount() {
    return static_cast<int>(RescouresManager::GetConfig<LvConfig>()->dic.size());
}

/// Heroes further back in the band are up to two ranks behind the leader.
int RankAt(int place, float progress) {
    // The places lose 0, 1, 2, 0, 1, 2 ranks and so on; the lower bound keeps rank 1 when progress
    // is small.
    return std::max(ShareOf(GameData::heroMaxLv, progress) - place % 3, 1);
}

void FillShop(AllGameGZ& record, float progress) {
    for (auto& [name, item] : record.shoppingDic) {
        // Goes up level by level, since the bonuses have to be added once for each level gained.
        while (item.lv < ShareOf(item.thisGz->lvMax, progress)) {
            item.AddLv();
            for (const auto& bonuses : item.thisGz->propertyUpDicList) {
                for (const auto& [property, bonus] : bonuses) record.shopPropertyUpDic[property] += bonus.coe;
            }
        }
    }
}

void FillAchievements(AllGameGZ& record, float progress) {
    int toOpen = ShareOf(static_cast<int>(record.achievementOpenDic.size()), progress);
    for (auto& [name, achievement] : record.achievementOpenDic) {
        // Opens the first ones in the dictionary's order: with 10 entries and progress 0.4, the
        // first four. The others get a partial count, such as 20 of 50.
        achievement.isOpen = toOpen-- > 0;
        achievement.openProCount = ShareOf(achievement.thisGz->openNeedCount, achievement.isOpen ? 1 : progress);
    }
}

AllGameGZ ProgressOf(const PreparedSave& save) {
    AllGameGZ record = InstanceManager::InsAllGameGz();
    // Leaves before the other fields of the save are looked at, so difficulty, tutorials and
    // hardiness have no effect here without progress.
    if (save.progress == 0) return record;
    record.isTeachOver1 = record.isTeachOver2 = save.knowsTutorials;
    record.hardMaxLvOpen = save.difficulty;
    record.everyLvMaxLvDic[save.difficulty] = std::max(ShareOf(LevelCount(), save.progress), 1);
    record.money = ShareOf(kMoney, save.progress);
    record.killCount = ShareOf(kKills, save.progress);
    for (int place = 1; place <= ShareOf(GameData::rankMaxCount, save.progress); ++place) {
        // At progress 0.5 the entries are 1200, 600, 400 and so on.
        record.AddHistoryKillRank(ShareOf(kBestRunKills, save.progress) / place);
    }
    for (int place = 0; auto& [kind, rank] : record.weaponOpenMaxDic) {
        rank = save.progress < 1 ? RankAt(place++, save.progress) : GameData::heroMaxLv;
    }
    FillShop(record, save.progress);
    FillAchievements(record, save.progress);
    if (save.isHardy) {
        // Assigns after the shop is filled, so it replaces whatever sum the shop left under these
        // keys.
        for (const auto& weapon : GameData::weaponProperties) record.shopPropertyUpDic[weapon.hp] = kHardyHealthBonus;
    }
    return record;
}

ThisGameGZ RunOf(const PreparedSave& save) {
    ThisGameGZ run = InstanceManager::InsNewThisGameGZ();
    if (save.level == 0) return run;
    run.isNew = false;
    run.lv = save.level;
    // Counts the levels before this one: level 1 gives 0, and level 21 of 40 gives 0.5.
    const float wayDone = static_cast<float>(run.lv - 1) / static_cast<float>(LevelCount());
    run.getCoinThisGame = ShareOf(kMoney, wayDone);
    run.killCountThisGame = ShareOf(kBestRunKills, wayDone);
    for (int place = 0; const std::string_view kind : GameData::weaponKinds | std::views::take(save.bandSize)) {
        run.AddHero(InstanceManager::InsTeammateGz(kind, RankAt(place++, save.progress)));
    }
    for (auto& [kind, boost] : run.battleBuyDic) {
        // Scaled by both shares, so half the way at progress 0.5 gives a quarter of the top level.
        boost.lv = ShareOf(boost.thisGz->maxLv, wayDone * save.progress);
        boost.ValueSet();
    }
    return run;
}

}  // namespace

void StartFrom(GameDriver& game, const PreparedSave& save) {
    // The game writes the file itself, so there is one save format; the start after that reads it as any other.
    game.Start();
    GameManager& manager = *GameManager::Instance;
    manager.gameSettingGz = {};
    manager.gameSettingGz.SetInitLanguage();
    manager.allGameGz = ProgressOf(save);
    manager.thisGameGZ = RunOf(save);
    manager.SaveGameSetting();
    manager.SaveGame();
    game.Start();
}
