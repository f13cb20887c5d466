/*
 * Writes the settings, the progress and the current run to JSON, changes single places in that
 * save and reads it again. The tests separate four outcomes: a value that is merely out of range
 * is repaired and told, an unknown entry is left out and told, a wrong shape or missing field
 * throws DamagedRecord, and a run that makes no sense throws UnplayableRun. The constructor
 * prepares the save and the matching structs, so each test edits a copy, or its own fixture, and
 * compares with what was written.
 */
#include "data/records/record_json.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/small_tables.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace RecordJson;
using testing::ElementsAre;
using testing::IsEmpty;

/// A save in which no field has its default.
class SavedRecords : public SmallTables {
protected:
    SavedRecords() {
        progress.hardMaxLvOpen = 3;
        progress.everyLvMaxLvDic = {{2, 3}, {1, 2}};
        progress.AddHistoryKillRank(77);
        progress.weaponOpenMaxDic.at("弓") = 2;
        progress.refreshPriceOri = 60;
        progress.money = 1234;
        progress.killCount = 567;
        progress.shoppingDic.at("blade").AddLv();
        progress.shoppingDic.at("bun").AddLv();
        // A sum that has no short decimal form, so the round trip also shows that no digits of the
        // float are lost.
        progress.shopPropertyUpDic.at("att") = 0.1f + 0.12f;
        progress.achievementOpenDic.at("bow").isOpen = true;
        // The same number as killCount above.
        progress.achievementOpenDic.at("axe").openProCount = 567;
        progress.isTeachOver1 = progress.isTeachOver2 = progress.isAlreadyKillBoss = true;

        run.teamList[1].exp = 1;
        // Fills in the buy rows; without them the at() on the next line would throw.
        run.BattleBuyDicSet();
        run.battleBuyDic.at("speed").lv = 1;

        Write(save, settings);
        Write(save, progress);
        Write(save, run);
        // Goes through text once, so the tests work on what a parser yields from a file and not on
        // the values as they were put in.
        save = Json::parse(save.dump());
    }

    // Works on a copy. Assigning through a pointer creates the last key if it is absent, so the
    // same helper both replaces values and adds unknown fields.
    Json With(const std::string& pointer, const Json& value) const {
        Json changed = save;
        changed[Json::json_pointer(pointer)] = value;
        return changed;
    }

    // Stops at the first record that throws, in the order settings, progress, run. With no list
    // given, repairs go unrecorded.
    static void ReadAll(const Json& file, std::vector<std::string>* repairs = nullptr) {
        ReadSettings(file, repairs);
        ReadProgress(file, repairs);
        ReadRun(file, repairs);
    }

    /// What the next write holds once every record of `file` is read, and the repairs that the reads told.
    struct Reread {
        Json written = Json::object();
        std::vector<std::string> repairs;
    };
    // A record that is absent from the file is not written either, and damage in one of them
    // passes through as an exception.
    static Reread ReadAndWrite(const Json& file) {
        Reread reread;
        if (const auto read = ReadSettings(file, &reread.repairs)) Write(reread.written, *read);
        if (const auto read = ReadProgress(file, &reread.repairs)) Write(reread.written, *read);
        if (const auto read = ReadRun(file, &reread.repairs)) Write(reread.written, *read);
        return reread;
    }

    GameSettingGZ settings{0.3f, 1, 0, true, 1};
    // Starts from a fresh progress so that every table row exists before the constructor changes
    // some of them through at().
    AllGameGZ progress = FreshProgress();
    ThisGameGZ run{false, 2, 3, 4, 55, 66, {Hero("弓", 2), Hero("剑", 1)}, {}, {2}, true};
    Json save;
};

TEST_F(SavedRecords, ComeBackAsTheyWere) {
    // Three records take seven keys: one for the settings, three for the progress with its shop
    // and achievement tables, three for the run with its team and buy tables.
    EXPECT_EQ(save.size(), 7u);
    EXPECT_EQ(ReadSettings(save), settings);
    EXPECT_EQ(ReadProgress(save), progress);
    EXPECT_EQ(ReadRun(save), run);

    const Json empty = Json::object();
    // A file without a record is no damage: each read comes back empty and does not throw.
    EXPECT_FALSE(ReadSettings(empty) || ReadProgress(empty) || ReadRun(empty));
}

TEST_F(SavedRecords, WhatTheGameWroteIsReadWithoutRepairs) {
    Json fresh = Json::object();
    Write(fresh, GameSettingGZ());
    Write(fresh, FreshProgress());
    ThisGameGZ newRun;
    newRun.BattleBuyDicSet();
    Write(fresh, newRun);
    // Covers both extremes, a save full of changed values and one with nothing but defaults.
    // Neither may trigger a repair, or loading would alter files that the game itself has just
    // written.
    for (const Json& written : {save, Json::parse(fresh.dump())}) {
        const Reread reread = ReadAndWrite(written);
        EXPECT_THAT(reread.repairs, IsEmpty());
        // ordered_json keeps keys in the order of insertion and compares them in that order, so
        // this also pins down the order of the fields.
        EXPECT_EQ(reread.written, written);
    }
}

TEST_F(SavedRecords, AFieldThatTheGameDoesNotKnowIsLeftOutAndTold) {
    // One unknown field per place: the three records, a row of each table and a member of the
    // team. The message names the path down to the row or list index.
    const std::pair<const char*, const char*> cases[]{
        {"/SaveGameSetting/vsync", R"(SaveGameSetting leaves out "vsync")"},
        {"/SaveAllGameGZ/x", R"(SaveAllGameGZ leaves out "x")"},
        {"/SaveAllGameGZShopDic/blade/x", R"(SaveAllGameGZShopDic/blade leaves out "x")"},
        {"/SaveAllGameGZAchievementDic/bow/x", R"(SaveAllGameGZAchievementDic/bow leaves out "x")"},
        {"/SaveThisGameGZ/x", R"(SaveThisGameGZ leaves out "x")"},
        {"/SaveThisGameGZList/1/x", R"(SaveThisGameGZList/1 leaves out "x")"},
        {"/SaveThisGameGZDic/speed/x", R"(SaveThisGameGZDic/speed leaves out "x")"},
    };
    for (const auto& [pointer, told] : cases) {
        const Reread reread = ReadAndWrite(With(pointer, true));
        EXPECT_THAT(reread.repairs, ElementsAre(told)) << pointer;
        // Everything except the unknown field survives, so the next write equals the untouched
        // save.
        EXPECT_EQ(reread.written, save) << pointer;
    }
}

TEST_F(SavedRecords, FollowRowsThatWereAddedOrRemoved) {
    // One rename plays both cases at once: the old key is now missing, as for a row added since
    // the save, and "gone" has no row in the tables any more.
    const auto rename = [](Json& entries, const char* key) {
        entries["gone"] = entries[key];
        entries.erase(key);
    };
    rename(save["SaveAllGameGZShopDic"], "blade");
    rename(save["SaveAllGameGZAchievementDic"], "bow");
    rename(save["SaveAllGameGZ"]["shopPropertyUpDic"], "att");
    rename(save["SaveAllGameGZ"]["weaponOpenMaxDic"], "剑");
    rename(save["SaveThisGameGZDic"], "speed");

    // A row that the save lacks takes its fresh state. The constructor never changed the sword's
    // entry in weaponOpenMaxDic, so it needs no line here.
    const AllGameGZ fresh = FreshProgress();
    progress.shoppingDic.at("blade") = fresh.shoppingDic.at("blade");
    progress.achievementOpenDic.at("bow") = fresh.achievementOpenDic.at("bow");
    progress.shopPropertyUpDic.at("att") = 0;
    // Sets the buy rows back to their start, which undoes the level given to "speed" in the
    // constructor.
    run.BattleBuyDicSet();
    std::vector<std::string> repairs;
    EXPECT_EQ(ReadProgress(save, &repairs), progress);
    EXPECT_EQ(ReadRun(save, &repairs), run);
    // The messages come in the order in which the records are read, not in the order of the
    // renames above: the weapon table is told before the shop properties.
    EXPECT_THAT(repairs, ElementsAre(R"(SaveAllGameGZ/weaponOpenMaxDic leaves out "gone", whose row is gone)",
                                     R"(SaveAllGameGZ/shopPropertyUpDic leaves out "gone", whose row is gone)",
                                     R"(SaveAllGameGZShopDic leaves out "gone", whose row is gone)",
                                     R"(SaveAllGameGZAchievementDic leaves out "gone", whose row is gone)",
                                     R"(SaveThisGameGZDic leaves out "gone", whose row is gone)"));
}

TEST_F(SavedRecords, AreBroughtWithinWhatTheGameCanUseAndTellIt) {
    // The value goes in at the pointer, the next write must hold `written` at the same place, and
    // `told` is the complete list of repairs.
    struct Case {
        const char* pointer;
        Json value;
        Json written;
        std::vector<std::string> told;
    };
    // Each row breaks one limit. Some limits depend on the entry: a weapon's opened level may fall
    // to 0 for the bow but only to 1 for the sword. The values of 1 shifted by 63 and by 40 and
    // the -10 billion do not fit an int, so they have to be compared before they are narrowed.
    const Case cases[]{
        {"/SaveAllGameGZ/historyKillTop",
         {3, 9},
         {9, 3, 0, 0, 0, 0, 0, 0},
         {"SaveAllGameGZ/historyKillTop is put highest first and made 8 long"}},
        {"/SaveAllGameGZ/historyKillTop/0", -1, 0, {"SaveAllGameGZ/historyKillTop/0 -1 is brought to 0"}},
        {"/SaveAllGameGZ/money", -1, 0, {"SaveAllGameGZ/money -1 is brought to 0"}},
        {"/SaveAllGameGZ/money",
         1ull << 63,
         1'000'000'000,
         {"SaveAllGameGZ/money 9223372036854775808 is brought to 1000000000"}},
        {"/SaveAllGameGZ/hardMaxLvOpen", 0, 1, {"SaveAllGameGZ/hardMaxLvOpen 0 is brought to 1"}},
        {"/SaveAllGameGZ/everyLvMaxLvDic/1", 40, 3, {"SaveAllGameGZ/everyLvMaxLvDic/1 40 is brought to 3"}},
        {"/SaveAllGameGZ/weaponOpenMaxDic/剑", 0, 1, {"SaveAllGameGZ/weaponOpenMaxDic/剑 0 is brought to 1"}},
        {"/SaveAllGameGZ/weaponOpenMaxDic/弓", -2, 0, {"SaveAllGameGZ/weaponOpenMaxDic/弓 -2 is brought to 0"}},
        {"/SaveAllGameGZ/shopPropertyUpDic/hp",
         1e30,
         1000,
         {"SaveAllGameGZ/shopPropertyUpDic/hp 1e+30 is brought to 1000"}},
        {"/SaveAllGameGZShopDic/blade/price", -5, 0, {"SaveAllGameGZShopDic/blade/price -5 is brought to 0"}},
        {"/SaveAllGameGZShopDic/blade/lv",
         9,
         3,
         {"SaveAllGameGZShopDic/blade/lv 9 is brought to 3",
          "SaveAllGameGZShopDic/blade/isFull false is brought to true"}},
        {"/SaveAllGameGZShopDic/blade/isFull",
         true,
         false,
         {"SaveAllGameGZShopDic/blade/isFull true is brought to false"}},
        {"/SaveAllGameGZAchievementDic/bow/openProCount",
         41,
         40,
         {"SaveAllGameGZAchievementDic/bow/openProCount 41 is brought to 40"}},
        {"/SaveThisGameGZ/killCountThisGame", -3, 0, {"SaveThisGameGZ/killCountThisGame -3 is brought to 0"}},
        {"/SaveThisGameGZ/replayTime",
         1ull << 40,
         1'000'000,
         {"SaveThisGameGZ/replayTime 1099511627776 is brought to 1000000"}},
        {"/SaveThisGameGZ/alreadyChooseVampireLvList/0",
         -10'000'000'000LL,
         -2147483648,
         {"SaveThisGameGZ/alreadyChooseVampireLvList/0 -10000000000 is brought to -2147483648"}},
        {"/SaveThisGameGZDic/speed/lv",
         9,
         2,
         {"SaveThisGameGZDic/speed/lv 9 is brought to 2", "SaveThisGameGZDic/speed/isFullLv false is brought to true"}},
        {"/SaveThisGameGZList/0/lvUpNeedExp", 0, 1, {"SaveThisGameGZList/0/lvUpNeedExp 0 is brought to 1"}},
        {"/SaveThisGameGZList/1/exp", 5, 2, {"SaveThisGameGZList/1/exp 5 is brought to 2"}},
    };
    // A corrected level pulls its flag along: lv 9 becomes 3, which is full, so isFull turns true
    // and is told as a second repair. The flag follows the level, so a lone isFull of true is
    // turned back.
    for (const auto& [pointer, value, written, told] : cases) {
        const Reread reread = ReadAndWrite(With(pointer, value));
        EXPECT_EQ(reread.repairs, told) << pointer;
        EXPECT_EQ(reread.written[Json::json_pointer(pointer)], written) << pointer;
    }
}

TEST_F(SavedRecords, ASettingOutOfRangeTakesItsDefaultAndTellsIt) {
    // Settings do not move to the nearest limit as the other records do: a sound value of -1
    // becomes 0.5 and not 0. The fields beside the bad one keep their saved values.
    const std::tuple<const char*, Json, GameSettingGZ, const char*> cases[]{
        {"musicValueCoe", 1e300, {0.5f, 1, 0, true, 1}, "SaveGameSetting/musicValueCoe 1e+300 takes its default 0.5"},
        {"soundValueCoe", -1, {0.3f, 0.5f, 0, true, 1}, "SaveGameSetting/soundValueCoe -1 takes its default 0.5"},
        {"resolutionKindId", 99, {0.3f, 1, 2, true, 1}, "SaveGameSetting/resolutionKindId 99 takes its default 2"},
        {"languageState", 2, {0.3f, 1, 0, true, 0}, "SaveGameSetting/languageState 2 takes its default 0"},
    };
    for (const auto& [field, value, read, told] : cases) {
        std::vector<std::string> repairs;
        EXPECT_EQ(ReadSettings(With(std::string("/SaveGameSetting/") + field, value), &repairs), read) << field;
        EXPECT_THAT(repairs, ElementsAre(told));
    }
}

TEST_F(SavedRecords, AValueOfTheWrongTypeIsDamageWhereverItIs) {
    // Flattening lists the path of every single value, so fields added to the save later are
    // covered without touching this test.
    const Json leaves = save.flatten();
    for (const auto& leaf : leaves.items()) {
        // Climbs from the value through each container above it, so whole rows, tables and records
        // are replaced too. The root is left out, as its pointer is empty; the last check of the
        // test covers it.
        for (Json::json_pointer place(leaf.key()); !place.empty(); place.pop_back()) {
            // Picks a type that cannot be right at that place: a number for a string, a string for
            // anything else.
            const Json wrong = save[place].is_string() ? Json(1) : Json("1");
            std::vector<std::string> repairs;
            EXPECT_THROW(ReadAll(With(place.to_string(), wrong), &repairs), DamagedRecord) << place.to_string();
            EXPECT_THAT(repairs, IsEmpty()) << place.to_string();
        }
    }
    // Beside a field that is left out, a value of the wrong type is still damage, and nothing is told of the record.
    Json loud = With("/SaveGameSetting/musicValueCoe", "loud");
    // On its own this unknown field would be told as a repair. The messages must therefore be held
    // back until the whole record has been read.
    loud["SaveGameSetting"]["vsync"] = true;
    std::vector<std::string> repairs;
    EXPECT_THAT([&] { ReadSettings(loud, &repairs); },
                testing::ThrowsMessage<DamagedRecord>("SaveGameSetting/musicValueCoe must be a number"));
    EXPECT_THAT(repairs, IsEmpty());
    // An empty array is not the same as an empty object, which would count as a file without
    // records.
    EXPECT_THROW(ReadAll(Json::array()), DamagedRecord);
}

TEST_F(SavedRecords, ImpossibleShapesAndMissingSubKeysAreDamage) {
    // These have a plausible type but cannot be used: a fraction for a whole number, a key that is
    // no number, an object for a list and a list for a team member.
    const std::pair<const char*, Json> cases[]{{"/SaveAllGameGZ/money", 1.5},
                                               {"/SaveAllGameGZ/everyLvMaxLvDic/easy", 1},
                                               {"/SaveAllGameGZ/historyKillTop", Json::object()},
                                               {"/SaveThisGameGZList/0", Json::array()}};
    for (const auto& [pointer, value] : cases) EXPECT_THROW(ReadAll(With(pointer, value)), DamagedRecord) << pointer;
    for (const char* pointer :
         {"/SaveGameSetting/isFullScreen", "/SaveAllGameGZShopDic/blade/price", "/SaveThisGameGZList/1/exp"}) {
        Json cut = save;
        // Removes the field from its parent, since the pointer itself only names the place. A
        // missing field inside a row is damage, whereas a whole missing row is filled in afresh.
        cut[Json::json_pointer(pointer).parent_pointer()].erase(Json::json_pointer(pointer).back());
        EXPECT_THAT([&] { ReadAll(cut); }, testing::ThrowsMessage<DamagedRecord>(testing::HasSubstr("is missing")))
            << pointer;
    }

    for (const char* key :
         {"SaveAllGameGZShopDic", "SaveAllGameGZAchievementDic", "SaveThisGameGZList", "SaveThisGameGZDic"}) {
        // The main record is still there while one of its companion keys is not. That is damage,
        // unlike a file where the record is absent altogether, and the message names the missing
        // key.
        Json cut = save;
        cut.erase(key);
        EXPECT_THAT([&] { ReadAll(cut); }, testing::ThrowsMessage<DamagedRecord>(testing::HasSubstr(key)));
    }
}

TEST_F(SavedRecords, ARunThatCannotBePlayedLeavesTheProgressReadable) {
    // Every value here has a valid type and would be readable on its own, but no run can go on
    // from it. Among them are a level or difficulty of 0, a run still marked new, an empty team, a
    // kind that is not known and a second sword beside the one already in the team.
    const std::pair<const char*, Json> cases[]{{"/SaveThisGameGZ/lv", 0},
                                               {"/SaveThisGameGZ/lv", 4},
                                               {"/SaveThisGameGZ/hardLv", 0},
                                               {"/SaveThisGameGZ/isNew", true},
                                               {"/SaveThisGameGZList", Json::array()},
                                               {"/SaveThisGameGZList/0/kind", "鞭"},
                                               {"/SaveThisGameGZList/0/kind", "剑"},
                                               {"/SaveThisGameGZList/0/lv", 3}};
    for (const auto& [pointer, value] : cases) {
        // A type of its own lets a caller give up the run alone and tell this case from a damaged
        // file.
        EXPECT_THROW(ReadRun(With(pointer, value)), UnplayableRun) << pointer << " = " << value;
        // Reading the progress from the same file must not look at the run, so the player's
        // progress comes back complete.
        EXPECT_EQ(ReadProgress(With(pointer, value)), progress);
    }
}

}  // namespace
