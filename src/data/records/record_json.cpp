#include "data/records/record_json.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "data/config/data_config.h"
#include "data/config/lv_config.h"
#include "data/gamedata/names.h"
#include "data/gamedata/tunables.h"
#include "data/records/record_schemas.h"
#include "data/resources/rescoures_manager.h"
#include "engine/core/excerpt.h"

namespace RecordJson {
namespace {

using JsonFields::Json;

// Far beyond what play reaches, and small enough for the sums and products that the game makes of them.
constexpr int kMaxCount = 1'000'000'000;
constexpr int kMaxReplays = 1'000'000;
constexpr int kMaxDifficulty = 99;
constexpr float kMaxShopBonus = 1000;

void Put(Json& save, std::string_view key, const auto& value) {
    save[std::string(key)] = JsonFields::Write(value);
}

bool Has(const Json& save, std::string_view key) {
    if (!save.is_object()) throw DamagedRecord("the save must be an object");
    return save.contains(std::string(key));
}

/// Whether the main key is there. The game writes its sub-keys with it, and never one without the other.
bool HasMain(const Json& save, std::span<const std::string_view> keys) {
    if (Has(save, keys.front())) return true;
    for (const std::string_view subKey : keys.subspan(1)) {
        if (Has(save, subKey)) throw DamagedRecord(fmt::format("it holds {} without {}", subKey, keys.front()));
    }
    return false;
}

template <class T>
T Take(const Json& save, std::string_view key) {
    T value;
    try {
        JsonFields::ReadMember(save, key, value);
    } catch (const FieldError& error) {
        throw DamagedRecord(error.what());
    }
    return value;
}

/// A count below `least` cannot have been written by the game; one above `most` is cut down.
void Limit(std::string_view name, int& count, int most, int least = 0) {
    if (count < least) throw DamagedRecord(fmt::format("{} must be at least {}", name, least));
    count = std::min(count, most);
}

/// Lays the saved entries over the fresh ones, which decide the keys and their order.
template <class Map>
void Overlay(Map& fresh, const Map& saved, const auto& take) {
    for (auto& [key, entry] : fresh) {
        const auto found = saved.find(key);
        if (found != saved.end()) take(entry, found->second);
    }
}

template <class Map>
void OverlaySaved(Map& fresh, const Json& save, std::string_view key, const auto& take) {
    Overlay(fresh, Take<Map>(save, key), take);
}

void TakeShopItem(ShoppingGZ& item, ShoppingGZ saved) {
    Limit("a shop item's lv", saved.lv, item.thisGz->lvMax);
    Limit("a shop item's price", saved.price, GameData::shopPriceMax);
    item.lv = saved.lv;
    item.price = saved.price;
    item.isFull = item.lv >= item.thisGz->lvMax;
}

void TakeAchievement(AchievementOpenGZ& achievement, AchievementOpenGZ saved) {
    Limit("openProCount", saved.openProCount, achievement.thisGz->openNeedCount);
    achievement.isOpen = saved.isOpen;
    achievement.openProCount = saved.openProCount;
}

void TakeBoost(BattleBuyGZ& boost, BattleBuyGZ saved) {
    Limit("a boost's lv", saved.lv, kMaxCount);
    boost.lv = saved.lv;
    boost.ValueSet();
}

void TakeShopBonus(float& bonus, float saved) {
    if (saved < -1 || saved > kMaxShopBonus) throw DamagedRecord("shopPropertyUpDic holds an impossible bonus");
    bonus = saved;
}

void TakeHeroLevel(int& lv, int saved) {
    Limit("weaponOpenMaxDic", saved, GameData::heroMaxLv);
    lv = std::max(lv, saved);
}

void CheckScores(AllGameGZ& progress) {
    Limit("hardMaxLvOpen", progress.hardMaxLvOpen, kMaxDifficulty, 1);
    Limit("refreshPriceOri", progress.refreshPriceOri, GameData::shopPriceMax);
    Limit("money", progress.money, kMaxCount);
    Limit("killCount", progress.killCount, kMaxCount);
    // Levels below the best may be skipped, and the last one must not be.
    const auto levelCount = static_cast<int>(RescouresManager::GetConfig<LvConfig>()->dic.size());
    for (auto& [hardLv, best] : progress.everyLvMaxLvDic) Limit("everyLvMaxLvDic", best, levelCount, 1);
    for (int& kills : progress.historyKillTop) Limit("historyKillTop", kills, kMaxCount);
    std::ranges::sort(progress.historyKillTop, std::greater());
    progress.historyKillTop.resize(GameData::rankMaxCount, 0);
}

TeammateGZ HeroOf(SavedHero saved) {
    Limit("a hero's lvUpNeedExp", saved.lvUpNeedExp, kMaxCount, 1);
    Limit("a hero's exp", saved.exp, saved.lvUpNeedExp);
    const auto& kinds = RescouresManager::GetConfig<TeammateConfig>()->dic;
    if (!kinds.contains(saved.kind) || !kinds.at(saved.kind).contains(saved.lv)) {
        throw UnplayableRun(fmt::format("there is no hero \"{}\" of level {}", engine::Excerpt(saved.kind), saved.lv));
    }
    TeammateGZ hero(&kinds.at(saved.kind).at(saved.lv));
    hero.exp = saved.exp;
    hero.lvUpNeedExp = saved.lvUpNeedExp;
    return hero;
}

void CheckPlayable(const ThisGameGZ& run) {
    if (!RescouresManager::GetConfig<LvConfig>()->dic.contains(run.lv)) {
        throw UnplayableRun(fmt::format("there is no level {}", run.lv));
    }
    if (run.hardLv < 1 || run.hardLv > kMaxDifficulty) {
        throw UnplayableRun(fmt::format("there is no difficulty {}", run.hardLv));
    }
    if (run.isNew != run.teamList.empty()) {
        throw UnplayableRun(run.isNew ? "the run has a band but has not started"
                                      : "the run has started without a band");
    }
    const auto kindOf = [](const TeammateGZ& hero) { return hero.thisGZ->bulletKindName; };
    for (const TeammateGZ& hero : run.teamList) {
        if (std::ranges::count(run.teamList, kindOf(hero), kindOf) > 1) {
            throw UnplayableRun(fmt::format("the band has two heroes \"{}\"", engine::Excerpt(kindOf(hero))));
        }
    }
}

}  // namespace

void Write(Json& save, const GameSettingGZ& settings) {
    Put(save, kSettingsKeys[0], settings);
}

void Write(Json& save, const AllGameGZ& progress) {
    Put(save, kProgressKeys[0], progress);
    Put(save, kProgressKeys[1], progress.shoppingDic);
    Put(save, kProgressKeys[2], progress.achievementOpenDic);
}

void Write(Json& save, const ThisGameGZ& run) {
    std::vector<SavedHero> band;
    for (const TeammateGZ& hero : run.teamList) {
        band.push_back({hero.thisGZ->bulletKindName, hero.thisGZ->lv, hero.exp, hero.lvUpNeedExp});
    }
    Put(save, kRunKeys[0], run);
    Put(save, kRunKeys[1], band);
    Put(save, kRunKeys[2], run.battleBuyDic);
}

std::optional<GameSettingGZ> ReadSettings(const Json& save) {
    if (!HasMain(save, kSettingsKeys)) return std::nullopt;
    auto settings = Take<GameSettingGZ>(save, kSettingsKeys[0]);
    const GameSettingGZ defaults;
    for (const auto volume : {&GameSettingGZ::musicValueCoe, &GameSettingGZ::soundValueCoe}) {
        if (settings.*volume < 0 || settings.*volume > 1) settings.*volume = defaults.*volume;
    }
    if (settings.resolutionKindId < 0 || settings.resolutionKindId >= GameData::resolutionKindCount) {
        settings.resolutionKindId = defaults.resolutionKindId;
    }
    if (!RescouresManager::GetConfig<DataConfig>()->languageDic.contains(settings.languageState)) {
        settings.languageState = defaults.languageState;
    }
    return settings;
}

std::optional<AllGameGZ> ReadProgress(const Json& save) {
    if (!HasMain(save, kProgressKeys)) return std::nullopt;
    auto progress = Take<AllGameGZ>(save, kProgressKeys[0]);
    CheckScores(progress);

    progress.thisGz = RescouresManager::GetConfig<AllGameConfig>();
    const auto heroLevels = std::exchange(progress.weaponOpenMaxDic, AllGameGZ(progress.thisGz).weaponOpenMaxDic);
    Overlay(progress.weaponOpenMaxDic, heroLevels, TakeHeroLevel);

    const auto bonuses = progress.shopPropertyUpDic;
    progress.PropertyDicSet();
    Overlay(progress.shopPropertyUpDic, bonuses, TakeShopBonus);

    progress.ShoppingDicSet();
    OverlaySaved(progress.shoppingDic, save, kProgressKeys[1], TakeShopItem);
    progress.AchievementOpenDicSet();
    OverlaySaved(progress.achievementOpenDic, save, kProgressKeys[2], TakeAchievement);
    return progress;
}

std::optional<ThisGameGZ> ReadRun(const Json& save) {
    if (!HasMain(save, kRunKeys)) return std::nullopt;
    auto run = Take<ThisGameGZ>(save, kRunKeys[0]);
    Limit("replayTime", run.replayTime, kMaxReplays);
    Limit("getCoinThisGame", run.getCoinThisGame, kMaxCount);
    Limit("killCountThisGame", run.killCountThisGame, kMaxCount);

    run.BattleBuyDicSet();
    OverlaySaved(run.battleBuyDic, save, kRunKeys[2], TakeBoost);
    for (const SavedHero& hero : Take<std::vector<SavedHero>>(save, kRunKeys[1])) {
        run.AddHero(HeroOf(hero));
    }
    CheckPlayable(run);
    return run;
}

}  // namespace RecordJson
