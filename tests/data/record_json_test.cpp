#include "data/records/record_json.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/small_tables.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace RecordJson;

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
        progress.shopPropertyUpDic.at("att") = 0.1f + 0.12f;
        progress.achievementOpenDic.at("bow").isOpen = true;
        progress.achievementOpenDic.at("axe").openProCount = 567;
        progress.isTeachOver1 = progress.isTeachOver2 = progress.isAlreadyKillBoss = true;

        run.teamList[1].exp = 1;
        run.BattleBuyDicSet();
        run.battleBuyDic.at("speed").lv = 1;

        Write(save, settings);
        Write(save, progress);
        Write(save, run);
        save = Json::parse(save.dump());
    }

    Json With(const std::string& pointer, const Json& value) const {
        Json changed = save;
        changed[Json::json_pointer(pointer)] = value;
        return changed;
    }

    static void ReadAll(const Json& file) {
        ReadSettings(file);
        ReadProgress(file);
        ReadRun(file);
    }

    GameSettingGZ settings{0.3f, 1, 0, true, 1};
    AllGameGZ progress = FreshProgress();
    ThisGameGZ run{false, 2, 3, 4, 55, 66, {Hero("弓", 2), Hero("剑", 1)}, {}, {2}, true};
    Json save;
};

TEST_F(SavedRecords, ComeBackAsTheyWere) {
    EXPECT_EQ(save.size(), 7u);
    EXPECT_EQ(ReadSettings(save), settings);
    EXPECT_EQ(ReadProgress(save), progress);
    EXPECT_EQ(ReadRun(save), run);

    const Json empty = Json::object();
    EXPECT_FALSE(ReadSettings(empty) || ReadProgress(empty) || ReadRun(empty));
}

TEST_F(SavedRecords, FollowRowsThatWereAddedOrRemoved) {
    const auto rename = [](Json& entries, const char* key) {
        entries["gone"] = entries[key];
        entries.erase(key);
    };
    rename(save["SaveAllGameGZShopDic"], "blade");
    rename(save["SaveAllGameGZAchievementDic"], "bow");
    rename(save["SaveAllGameGZ"]["shopPropertyUpDic"], "att");
    rename(save["SaveAllGameGZ"]["weaponOpenMaxDic"], "剑");
    rename(save["SaveThisGameGZDic"], "speed");

    const AllGameGZ fresh = FreshProgress();
    progress.shoppingDic.at("blade") = fresh.shoppingDic.at("blade");
    progress.achievementOpenDic.at("bow") = fresh.achievementOpenDic.at("bow");
    progress.shopPropertyUpDic.at("att") = 0;
    run.BattleBuyDicSet();
    EXPECT_EQ(ReadProgress(save), progress);
    EXPECT_EQ(ReadRun(save), run);
}

TEST_F(SavedRecords, AreBroughtWithinWhatTheGameCanUse) {
    EXPECT_THAT(ReadProgress(With("/SaveAllGameGZ/historyKillTop", {3, 9}))->historyKillTop,
                testing::ElementsAre(9, 3, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(ReadProgress(With("/SaveAllGameGZ/money", 1ull << 63))->money, 1'000'000'000);
    EXPECT_EQ(ReadProgress(With("/SaveAllGameGZ/everyLvMaxLvDic/1", 40))->everyLvMaxLvDic.at(1), 3);

    const ShoppingGZ over = ReadProgress(With("/SaveAllGameGZShopDic/blade/lv", 9))->shoppingDic.at("blade");
    EXPECT_EQ(std::tuple(over.lv, over.isFull), std::tuple(3, true));
    EXPECT_FALSE(ReadProgress(With("/SaveAllGameGZShopDic/blade/isFull", true))->shoppingDic.at("blade").isFull);
    EXPECT_EQ(ReadRun(With("/SaveThisGameGZDic/speed/lv", 9))->battleBuyDic.at("speed").lv, 2);
}

TEST_F(SavedRecords, ASettingOutOfRangeTakesItsDefault) {
    EXPECT_EQ(ReadSettings(With("/SaveGameSetting/musicValueCoe", 1e300)), (GameSettingGZ{0.5f, 1, 0, true, 1}));
    EXPECT_EQ(ReadSettings(With("/SaveGameSetting/soundValueCoe", -1)), (GameSettingGZ{0.3f, 0.5f, 0, true, 1}));
    EXPECT_EQ(ReadSettings(With("/SaveGameSetting/resolutionKindId", 99)), (GameSettingGZ{0.3f, 1, 2, true, 1}));
    EXPECT_EQ(ReadSettings(With("/SaveGameSetting/languageState", 2)), (GameSettingGZ{0.3f, 1, 0, true, 0}));
}

TEST_F(SavedRecords, AValueOfTheWrongTypeIsDamageWhereverItIs) {
    const Json leaves = save.flatten();
    for (const auto& leaf : leaves.items()) {
        for (Json::json_pointer place(leaf.key()); !place.empty(); place.pop_back()) {
            const Json wrong = save[place].is_string() ? Json(1) : Json("1");
            EXPECT_THROW(ReadAll(With(place.to_string(), wrong)), DamagedRecord) << place.to_string();
        }
    }
    EXPECT_THROW(ReadAll(Json::array()), DamagedRecord);
}

TEST_F(SavedRecords, ImpossibleValuesAndMissingSubKeysAreDamage) {
    const std::pair<const char*, Json> cases[]{{"/SaveAllGameGZ/money", -1},
                                               {"/SaveAllGameGZ/money", 1.5},
                                               {"/SaveAllGameGZ/hardMaxLvOpen", 0},
                                               {"/SaveAllGameGZ/everyLvMaxLvDic/easy", 1},
                                               {"/SaveAllGameGZ/shopPropertyUpDic/hp", 1e30},
                                               {"/SaveThisGameGZList/0/lvUpNeedExp", 0}};
    for (const auto& [pointer, value] : cases) EXPECT_THROW(ReadAll(With(pointer, value)), DamagedRecord) << pointer;

    for (const char* key :
         {"SaveAllGameGZShopDic", "SaveAllGameGZAchievementDic", "SaveThisGameGZList", "SaveThisGameGZDic"}) {
        Json cut = save;
        cut.erase(key);
        EXPECT_THAT([&] { ReadAll(cut); }, testing::ThrowsMessage<DamagedRecord>(testing::HasSubstr(key)));
    }
}

TEST_F(SavedRecords, ARunThatCannotBePlayedLeavesTheProgressReadable) {
    const std::pair<const char*, Json> cases[]{{"/SaveThisGameGZ/lv", 0},
                                               {"/SaveThisGameGZ/lv", 4},
                                               {"/SaveThisGameGZ/hardLv", 0},
                                               {"/SaveThisGameGZ/isNew", true},
                                               {"/SaveThisGameGZList", Json::array()},
                                               {"/SaveThisGameGZList/0/kind", "鞭"},
                                               {"/SaveThisGameGZList/0/kind", "剑"},
                                               {"/SaveThisGameGZList/0/lv", 3}};
    for (const auto& [pointer, value] : cases) {
        EXPECT_THROW(ReadRun(With(pointer, value)), UnplayableRun) << pointer << " = " << value;
        EXPECT_EQ(ReadProgress(With(pointer, value)), progress);
    }
}

}  // namespace
