/*
 * Turns settings, progress and a run into members of the save's JSON object and reads them back. A
 * read checks that its main key is there, takes the saved values, brings them within their limits
 * and lays saved entries over dictionaries made afresh. What cannot be read ends in a
 * DamagedRecord, and a run that does not fit the tables or contradicts itself in an UnplayableRun.
 * Changes gather in a Notes and reach the caller's list only at the end, so a read that throws
 * leaves that list as it was.
 */
#include "data/records/record_json.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
// Progress above this is cut down to it, but a run above it is refused.
constexpr int kMaxDifficulty = 99;
constexpr float kMaxShopBonus = 1000;

using Path = std::vector<std::string>;

// The path is taken by value, so a caller can extend the same `where` for several members.
Path Within(Path path, std::string name) {
    path.push_back(std::move(name));
    return path;
}

/// The changes of one read, handed on only if the read succeeds: a record that cannot be used changes nothing.
class Notes {
public:
    /// A value that changes twice, as a number too large for its type that is then cut to the game's own most, is
    /// told once, from what the file holds to what the game keeps.
    void Add(FieldChange change) {
        // Changes without an old value, such as left-out members, carry the path of their holder.
        // Several can share it, so they are never merged.
        if (!change.was.empty()) {
            const auto [earlier, isFirst] = valued.try_emplace(change.path, changes.size());
            if (!isFirst) {
                // Only the outcome is replaced. Money saved as 5000000000 is first brought to
                // 2147483647 and then to 1000000000, and the one note goes from 5000000000 to
                // 1000000000.
                changes[earlier->second].change = std::move(change.change);
                return;
            }
        }
        changes.push_back(std::move(change));
    }
    void IfChanged(Path path, const auto& was, const auto& now) {
        if (was != now) Add({std::move(path), fmt::format("{}", was), fmt::format("is brought to {}", now)});
    }
    void HandTo(std::vector<std::string>* repairs) const {
        if (repairs == nullptr) return;
        for (const FieldChange& change : changes) repairs->push_back(change.Text());
    }

private:
    // Only ever appended to, so the positions kept in `valued` stay right.
    std::vector<FieldChange> changes;
    /// Where the change of each value that was changed lies among them.
    std::map<Path, std::size_t> valued;
};

void Put(Json& save, std::string_view key, const auto& value) {
    save[std::string(key)] = JsonFields::Write(value);
}

bool Has(const Json& save, std::string_view key) {
    // `contains` is simply false for anything but an object, so without this check a save that is
    // a list would pass for one with nothing stored.
    if (!save.is_object()) throw DamagedRecord("the save must be an object");
    return save.contains(std::string(key));
}

/// Whether the main key is there. The game writes its sub-keys with it, and never one without the other.
bool HasMain(const Json& save, std::span<const std::string_view> keys) {
    if (Has(save, keys.front())) return true;
    for (const std::string_view subKey : keys.subspan(1)) {
        if (Has(save, subKey)) throw DamagedRecord(fmt::format("it holds {} without {}", subKey, keys.front()));
    }
    // False means that nothing was saved, which is no error. The opposite gap, a main key without
    // a sub-key, comes out when Take finds the member missing.
    return false;
}

/// Members that the record does not know are left out, and noted.
template <class T>
T Take(const Json& save, std::string_view key, Notes& notes) {
    T value;
    JsonFields::Changes changes;
    try {
        JsonFields::ReadMember(save, key, value, &changes);
    } catch (const FieldError& error) {
        // The error's text already holds the path from the key down to the faulty value.
        throw DamagedRecord(error.what());
    }
    // These go in before any limit is applied, so that a later cut of the same value finds its
    // first note.
    for (FieldChange& change : changes) notes.Add(std::move(change));
    return value;
}

/// The nearer of `least` and `most` to a count outside them; `most` wins should the tables put it below `least`.
int Fitted(int count, int most, int least = 0) {
    // The order of the two calls lets `most` win: a count of 5 with `least` 1 and `most` 0 gives
    // 0.
    return std::min(std::max(count, least), most);
}

/// A count below `least` is brought up to it, and one above `most` down to it, as the game would never write them.
void Limit(Notes& notes, Path path, int& count, int most, int least = 0) {
    // The fitted value is worked out before `exchange` stores it and gives back the old one.
    const int was = std::exchange(count, Fitted(count, most, least));
    notes.IfChanged(std::move(path), was, count);
}

/// Lays the saved entries over the fresh ones, which decide the keys and their order; `where` is the map's path.
template <class Map>
void Overlay(Map& fresh, const Map& saved, Notes& notes, const Path& where, const auto& take) {
    // A fresh entry that the save lacks keeps its starting value, without a note.
    for (auto& [key, entry] : fresh) {
        const auto found = saved.find(key);
        if (found != saved.end()) take(notes, Within(where, key), entry, found->second);
    }
    for (const auto& [key, entry] : saved) {
        if (!fresh.contains(key)) {
            notes.Add({where, "", fmt::format("leaves out \"{}\", whose row is gone", engine::Excerpt(key))});
        }
    }
}

template <class Map>
void OverlaySaved(Map& fresh, const Json& save, std::string_view key, Notes& notes, const auto& take) {
    // The saved map is read whole into one of its own first, so its entries never mix with the
    // fresh ones before `take` has checked them.
    Overlay(fresh, Take<Map>(save, key, notes), notes, {std::string(key)}, take);
}

void TakeShopItem(Notes& notes, const Path& where, ShoppingGZ& item, ShoppingGZ saved) {
    Limit(notes, Within(where, "lv"), saved.lv, item.thisGz->lvMax);
    Limit(notes, Within(where, "price"), saved.price, GameData::shopPriceMax);
    item.lv = saved.lv;
    item.price = saved.price;
    // Worked out from the level rather than taken from the save: with a `lvMax` of 5, a saved
    // level of 9 becomes 5 and the item is full, whatever the save said.
    item.isFull = item.lv >= item.thisGz->lvMax;
    notes.IfChanged(Within(where, "isFull"), saved.isFull, item.isFull);
}

void TakeAchievement(Notes& notes, const Path& where, AchievementOpenGZ& achievement, AchievementOpenGZ saved) {
    Limit(notes, Within(where, "openProCount"), saved.openProCount, achievement.thisGz->openNeedCount);
    // Taken as saved, even if the count is below what the row needs.
    achievement.isOpen = saved.isOpen;
    achievement.openProCount = saved.openProCount;
}

void TakeBoost(Notes& notes, const Path& where, BattleBuyGZ& boost, BattleBuyGZ saved) {
    boost.lv = Fitted(saved.lv, kMaxCount);
    boost.ValueSet();
    // Compared only after ValueSet has run, so the notes tell what the boost holds in the end.
    // `saved` still has the values as they were read.
    notes.IfChanged(Within(where, "lv"), saved.lv, boost.lv);
    notes.IfChanged(Within(where, "isFullLv"), saved.isFullLv, boost.isFullLv);
}

void TakeShopBonus(Notes& notes, const Path& where, float& bonus, float saved) {
    // The bonus is kept from -1 to 1000.
    bonus = std::min(std::max(saved, -1.0f), kMaxShopBonus);
    notes.IfChanged(where, saved, bonus);
}

/// A weapon kind is never below the level that a new player has.
void TakeHeroLevel(Notes& notes, const Path& where, int& lv, int saved) {
    // `lv` comes in with the new player's level. A sword, which starts at 1, stays at 1 if 0 was
    // saved, and a saved 9 becomes 6.
    lv = std::max(lv, Fitted(saved, GameData::heroMaxLv));
    notes.IfChanged(where, saved, lv);
}

void CheckScores(AllGameGZ& progress, Notes& notes) {
    const Path where{std::string(kProgressKeys[0])};
    Limit(notes, Within(where, "hardMaxLvOpen"), progress.hardMaxLvOpen, kMaxDifficulty, 1);
    Limit(notes, Within(where, "refreshPriceOri"), progress.refreshPriceOri, GameData::shopPriceMax);
    Limit(notes, Within(where, "money"), progress.money, kMaxCount);
    Limit(notes, Within(where, "killCount"), progress.killCount, kMaxCount);
    // Levels below the best may be skipped, and the last one must not be.
    const auto levelCount = static_cast<int>(RescouresManager::GetConfig<LvConfig>()->dic.size());
    for (auto& [hardLv, best] : progress.everyLvMaxLvDic) {
        Limit(notes, Within(Within(where, "everyLvMaxLvDic"), std::to_string(hardLv)), best, levelCount, 1);
    }
    std::vector<int>& top = progress.historyKillTop;
    for (std::size_t i = 0; i < top.size(); ++i) {
        // Limited before the sort, while the index in the note still matches the place in the
        // save.
        Limit(notes, Within(Within(where, "historyKillTop"), std::to_string(i)), top[i], kMaxCount);
    }
    // Copied after the limits, so that a score which was only cut is not noted a second time as a
    // change of order.
    const std::vector<int> saved = top;
    std::ranges::sort(top, std::greater());
    // Sorting comes first so that a list of ten loses its two lowest. Zeros that fill up a short
    // list keep the order, as no score is below 0 by now.
    top.resize(GameData::rankMaxCount, 0);
    if (top != saved) {
        notes.Add(
            {Within(where, "historyKillTop"), "", fmt::format("is put highest first and made {} long", top.size())});
    }
}

TeammateGZ HeroOf(SavedHero saved, Notes& notes, const Path& where) {
    Limit(notes, Within(where, "lvUpNeedExp"), saved.lvUpNeedExp, kMaxCount, 1);
    // The need is limited first because it caps the experience: a saved need of 0 with 5
    // experience becomes 1 and 1.
    Limit(notes, Within(where, "exp"), saved.exp, saved.lvUpNeedExp);
    const auto& kinds = RescouresManager::GetConfig<TeammateConfig>()->dic;
    // The kind is looked up before its level, since `at` throws for a missing key. A hero without
    // a row is not replaced by another, as the whole run is refused.
    if (!kinds.contains(saved.kind) || !kinds.at(saved.kind).contains(saved.lv)) {
        throw UnplayableRun(fmt::format("there is no hero \"{}\" of level {}", engine::Excerpt(saved.kind), saved.lv));
    }
    TeammateGZ hero(&kinds.at(saved.kind).at(saved.lv));
    // Set after construction, so that the saved experience and need replace whatever the row gave.
    hero.exp = saved.exp;
    hero.lvUpNeedExp = saved.lvUpNeedExp;
    return hero;
}

/// Notes a setting that takes its default because the game has no use for its value.
template <class Value>
void DefaultUnless(bool usable, Notes& notes, std::string name, Value& value, Value fallback) {
    if (usable) return;
    // The note must be made before the value is overwritten, as it quotes the old one.
    notes.Add({{std::string(kSettingsKeys[0]), std::move(name)},
               fmt::format("{}", value),
               fmt::format("takes its default {}", fallback)});
    value = fallback;
}

void CheckPlayable(const ThisGameGZ& run) {
    if (!RescouresManager::GetConfig<LvConfig>()->dic.contains(run.lv)) {
        throw UnplayableRun(fmt::format("there is no level {}", run.lv));
    }
    if (run.hardLv < 1 || run.hardLv > kMaxDifficulty) {
        throw UnplayableRun(fmt::format("there is no difficulty {}", run.hardLv));
    }
    // A new run must have no heroes and a started one at least one, so equal flags are right and
    // different ones are refused.
    if (run.isNew != run.teamList.empty()) {
        throw UnplayableRun(run.isNew ? "the run has a band but has not started"
                                      : "the run has started without a band");
    }
    const auto kindOf = [](const TeammateGZ& hero) { return hero.thisGZ->bulletKindName; };
    for (const TeammateGZ& hero : run.teamList) {
        // The count includes the hero itself, so two or more means a double.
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
    // All three keys are written together, which HasMain relies on when the save is read.
    Put(save, kProgressKeys[0], progress);
    Put(save, kProgressKeys[1], progress.shoppingDic);
    Put(save, kProgressKeys[2], progress.achievementOpenDic);
}

void Write(Json& save, const ThisGameGZ& run) {
    std::vector<SavedHero> band;
    for (const TeammateGZ& hero : run.teamList) {
        // Of a hero, only the kind, level, experience and need are saved. HeroOf finds the row
        // again by kind and level, so `thisGZ` must be set here.
        band.push_back({hero.thisGZ->bulletKindName, hero.thisGZ->lv, hero.exp, hero.lvUpNeedExp});
    }
    Put(save, kRunKeys[0], run);
    Put(save, kRunKeys[1], band);
    Put(save, kRunKeys[2], run.battleBuyDic);
}

std::optional<GameSettingGZ> ReadSettings(const Json& save, std::vector<std::string>* repairs) {
    if (!HasMain(save, kSettingsKeys)) return std::nullopt;
    Notes notes;
    auto settings = Take<GameSettingGZ>(save, kSettingsKeys[0], notes);
    const GameSettingGZ defaults;
    const auto isVolume = [](float volume) { return volume >= 0 && volume <= 1; };
    // A setting out of range is not moved to the nearest limit: a volume of 3 becomes 0.5, not 1.
    DefaultUnless(isVolume(settings.musicValueCoe), notes, "musicValueCoe", settings.musicValueCoe,
                  defaults.musicValueCoe);
    DefaultUnless(isVolume(settings.soundValueCoe), notes, "soundValueCoe", settings.soundValueCoe,
                  defaults.soundValueCoe);
    DefaultUnless(settings.resolutionKindId >= 0 && settings.resolutionKindId < GameData::resolutionKindCount, notes,
                  "resolutionKindId", settings.resolutionKindId, defaults.resolutionKindId);
    DefaultUnless(RescouresManager::GetConfig<DataConfig>()->languageDic.contains(settings.languageState), notes,
                  "languageState", settings.languageState, defaults.languageState);
    notes.HandTo(repairs);
    return settings;
}

std::optional<AllGameGZ> ReadProgress(const Json& save, std::vector<std::string>* repairs) {
    if (!HasMain(save, kProgressKeys)) return std::nullopt;
    Notes notes;
    auto progress = Take<AllGameGZ>(save, kProgressKeys[0], notes);
    CheckScores(progress, notes);

    const Path where{std::string(kProgressKeys[0])};
    progress.thisGz = RescouresManager::GetConfig<AllGameConfig>();
    // Puts a new player's levels in place and keeps the saved ones for the overlay. `thisGz` has
    // to be set before this, as the new record is built from it.
    const auto heroLevels = std::exchange(progress.weaponOpenMaxDic, AllGameGZ(progress.thisGz).weaponOpenMaxDic);
    Overlay(progress.weaponOpenMaxDic, heroLevels, notes, Within(where, "weaponOpenMaxDic"), TakeHeroLevel);

    // Copied first, because PropertyDicSet clears the dictionary.
    const auto bonuses = progress.shopPropertyUpDic;
    progress.PropertyDicSet();
    Overlay(progress.shopPropertyUpDic, bonuses, notes, Within(where, "shopPropertyUpDic"), TakeShopBonus);

    progress.ShoppingDicSet();
    // The items need their rows by now, since TakeShopItem reads `lvMax` through them.
    OverlaySaved(progress.shoppingDic, save, kProgressKeys[1], notes, TakeShopItem);
    progress.AchievementOpenDicSet();
    OverlaySaved(progress.achievementOpenDic, save, kProgressKeys[2], notes, TakeAchievement);
    notes.HandTo(repairs);
    return progress;
}

std::optional<ThisGameGZ> ReadRun(const Json& save, std::vector<std::string>* repairs) {
    if (!HasMain(save, kRunKeys)) return std::nullopt;
    Notes notes;
    auto run = Take<ThisGameGZ>(save, kRunKeys[0], notes);
    const Path where{std::string(kRunKeys[0])};
    Limit(notes, Within(where, "replayTime"), run.replayTime, kMaxReplays);
    Limit(notes, Within(where, "getCoinThisGame"), run.getCoinThisGame, kMaxCount);
    Limit(notes, Within(where, "killCountThisGame"), run.killCountThisGame, kMaxCount);

    run.BattleBuyDicSet();
    // Only keys already in the dictionary are filled, so it has to be set up before this.
    OverlaySaved(run.battleBuyDic, save, kRunKeys[2], notes, TakeBoost);
    const auto band = Take<std::vector<SavedHero>>(save, kRunKeys[1], notes);
    for (std::size_t i = 0; i < band.size(); ++i) {
        // Heroes join in the order in which they were saved, and the index goes into the path of
        // any note.
        run.AddHero(HeroOf(band[i], notes, {std::string(kRunKeys[1]), std::to_string(i)}));
    }
    // Has to wait until the band is complete, as it compares `isNew` with the team and looks for
    // doubles.
    CheckPlayable(run);
    notes.HandTo(repairs);
    return run;
}

}  // namespace RecordJson
