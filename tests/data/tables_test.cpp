/*
 * Checks the path of the game's tables from the source sheets to the running game, and then the
 * contents of the shipped tables. ReadTables parses the sheets and refuses malformed ones,
 * WriteTables bakes them, and RescouresManager loads the result. CheckValues and CheckAssetKeys
 * return lists of messages about tables that parse but cannot be played. The negative tests damage
 * one thing in a fresh copy and look for the message that names its place; the balance tests
 * compute from the shipped numbers.
 */
#include <algorithm>
#include <filesystem>
#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "common/csv_file.h"
#include "common/files.h"
#include "data/resources/rescoures_manager.h"
#include "data/sheets/ex_to_so_manager.h"
#include "engine/temporary_folder.h"
#include "tables/checks.h"
#include "tables/sheet_import.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reads the sources anew at each call, so a caller may spoil its copy.
Tables Shipped() {
    return ReadTables(SOURCE_ASSETS);
}

TEST(TableFiles, TheGameLoadsWhatWasBaked) {
    const engine::TemporaryFolder folder;
    const Tables tables = Shipped();
    // The files have to be in place before the world below is pointed at the folder.
    WriteTables(tables, folder.path);
    engine::World world({.assetFolder = folder.path});

    EXPECT_EQ(RescouresManager::GetConfig<LvConfig>()->ToJson(), tables.levels.ToJson());
    EXPECT_EQ(RescouresManager::GetConfig<ShoppingConfig>()->ToJson(), tables.shop.ToJson());
    // What a key says is not stored in the row, and has to come back from the key.
    EXPECT_EQ(RescouresManager::GetConfig<LvConfig>()->dic.at(7).lv, 7);
    EXPECT_EQ(RescouresManager::GetConfig<EnemyConfig>()->dic.at("曹军Boss").thisName, "曹军Boss");
    EXPECT_EQ(RescouresManager::GetConfig<BulletConfig>()->dic.at("弩").thisKindName, "弩");
    EXPECT_EQ(RescouresManager::GetConfig<BattleBuyConfig>()->dic.at("攻击提升").kind, "攻击提升");

    const TeammateConfig& heroes = *RescouresManager::GetConfig<TeammateConfig>();
    const TeammateConfigGZ& hero = heroes.dic.at("弩").at(3);
    EXPECT_EQ(std::tie(hero.bulletKindName, hero.lv, hero.prefabName), std::tuple("弩", 3, "hero/crossbow_3"));
    // The lookups by name and by level hold pointers into dic, not copies, so the addresses must
    // match.
    EXPECT_EQ(heroes.dicNameTeam.at(hero.thisName), &hero);
    EXPECT_THAT(heroes.dicLv.at(3), Contains(&hero));
}

TEST(TableFiles, EachLevelColumnReachesTheFieldOfItsName) {
    // Each column holds its own place in the header, so that two crossed fields show.
    const CsvRow header = ReadCsv(fs::path(SOURCE_ASSETS) / "tables/levels.csv").front();
    // A column missing from the header gives header.size(), and line.at() then throws instead of
    // letting the column pass unnoticed.
    const auto placeOf = [&](const std::string& column) { return std::ranges::find(header, column) - header.begin(); };
    CsvRow line(header.size());
    LvConfigEx().VisitColumns([&](std::string_view column, SheetRow::Field field) {
        std::string& cell = line.at(static_cast<std::size_t>(placeOf(std::string(column))));
        cell = std::to_string(placeOf(std::string(column)));
        if (std::holds_alternative<bool*>(field)) cell = "TRUE";
        // A range needs two numbers: column 5 gets "5;99", and its first number is compared below.
        if (std::holds_alternative<SheetRow::IntRange*>(field) ||
            std::holds_alternative<SheetRow::FloatRange*>(field)) {
            cell += ";99";
        }
    });
    ExToSoManager converter;
    ImportSheet({header, line}, converter.lvConfigEx);
    converter.ConvertLevels();

    const LvConfigGZ& level = converter.lv.dic.begin()->second;
    EXPECT_TRUE(level.isVampireLv);
    const nlohmann::ordered_json fields = converter.lv.ToJson().front();
    for (const auto& field : fields.items()) {
        // A range is stored as a list of two, so its first entry is the place. Texts and flags are
        // not numbers and pass.
        const auto& value = field.value().size() == 2 ? field.value()[0] : field.value();
        EXPECT_TRUE(!value.is_number() || value == placeOf(field.key())) << field.key();
    }
    // The drop weights share one array, so their columns have no field of the same name. The order
    // of this list is the order the array must keep.
    std::vector<int> weights;
    for (const char* pickup : {"CopperCoin", "SilverCoin", "GoldCoin", "ExpBook", "Shield", "Freeze", "Magnet", "Bomb",
                               "Chest", "Reply", "AddAtt"}) {
        weights.push_back(static_cast<int>(placeOf(pickup)));
    }
    EXPECT_EQ(level.fallPropCoeArray, weights);
}

// The row of the wrong class becomes null but keeps its index, so the rows after it do not shift.
TEST(TableFiles, ASheetTakesOnlyRowsOfItsOwnClass) {
    Android_Duskvale_HeroConfigEx_Sheet sheet;
    sheet.AddData(std::make_shared<EnemyConfigEx>());
    sheet.AddData(std::make_shared<HeroConfigEx>());
    sheet.OnAfterSerialized();
    EXPECT_EQ(sheet.GetDataCount(), 2);
    EXPECT_EQ(sheet.GetData(0), nullptr);
    EXPECT_NE(sheet.GetData(1), nullptr);
}

TEST(TableFiles, ATypingMistakeIsNamedByFileRowAndColumn) {
    // Each case swaps the first occurrence of one text in one file. Putting "1;" before a range,
    // for instance, makes three numbers out of two, and dropping "false," leaves 40 cells for 41
    // columns.
    const struct {
        std::string file, right, wrong, message;
    } cases[]{
        {"levels.csv", "lvTime", "lvTine", "row header, column lvTine: is unknown"},
        {"levels.csv", "\n2,false,", "\n2,no,", "row 2, column isVampireLv: must be true or false"},
        {"levels.csv", "\n2,false,", "\n2,false,1;", "row 2, column mapGirdSizeX: must be two numbers"},
        {"levels.csv", "\n2,false,", "\n2,", "row 2: has 40 cells for 41 columns"},
        {"levels.csv", "\n2,", "\n1,", "row 1, column lv: is used twice"},
        {"enemies.csv", "步兵预制体,", "步兵预制体,1.", "row 曹军步兵, column hpMax: must be a whole number"},
        {"heroes.csv", ",剑,1,", ",鞭,1,", "column bulletKindName: must be one of"},
        {"heroes.csv", ",剑,2,", ",剑,1,", "column lv: is used twice"},
        {"PropConfig.json", "fallProPre", "fallPropPre", "row 铜币, column fallPropPre: is unknown"},
        {"BulletConfig.json", "prefabName", "spriteName", "row 剑, column prefabName: is missing"},
        {"DataConfig.json", "\"English\"", "1", "column languageDic/0: must be a text"},
        {"DataConfig.json", "{", "[", "line 2"},
    };
    for (const auto& [file, right, wrong, message] : cases) {
        const engine::TemporaryFolder folder;
        const fs::path tables = fs::path(folder.path) / "tables";
        fs::copy(fs::path(SOURCE_ASSETS) / "tables", tables);
        std::string text = ReadFile(tables / file);
        // If a shipped table no longer contains the text, find gives npos and replace throws, so
        // an outdated case fails instead of testing nothing.
        WriteFile(tables / file, text.replace(text.find(right), right.size(), wrong));
        EXPECT_THAT([&] { ReadTables(folder.path); },
                    ThrowsMessage<std::exception>(testing::AllOf(HasSubstr(file), HasSubstr(message))));
    }
}

TEST(TableChecks, WhatTheGameCannotPlayIsRefused) {
    // The shipped tables must give no message at all; otherwise a message found below might not
    // come from the spoiled value.
    EXPECT_THAT(CheckValues(Shipped()), testing::IsEmpty());

    // Each case gets the whole set of tables and, for short, the row of level 2. A change to which
    // heroes exist needs Reindex, because the other lookups point into dic.
    const std::pair<std::function<void(Tables&, LvConfigGZ&)>, const char*> cases[]{
        {[](auto& t, auto&) { t.levels.dic.erase(7); }, "levels.csv: row 7, column lv"},
        {[](auto&, auto& lv) { lv.lvTime = 20; }, "levels.csv: row 2, column lvTime"},
        {[](auto&, auto& lv) { lv.mapKind = "草原"; }, "levels.csv: row 2, column mapKind"},
        {[](auto&, auto& lv) { lv.enemyKind = {"曹军弓手"}; }, "levels.csv: row 2, column enemyKinds"},
        {[](auto&, auto& lv) { lv.enemyKind = {"曹军靶子"}; }, "levels.csv: row 2, column enemyKinds"},
        {[](auto&, auto& lv) { lv.enemyKind.push_back(lv.enemyKind[0]); }, "levels.csv: row 2, column enemyKinds"},
        {[](auto&, auto& lv) { lv.fallPropCoeArray = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}; }, "row 2, column CopperCoin"},
        // Only the bomb is left to fly, and an achievement locks it.
        {[](auto&, auto& lv) { lv.fallPropCoeArray = {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}; }, "row 2, column ExpBook"},
        {[](auto&, auto& lv) { lv.polluteCoe = 1.5f; }, "row 2, column polluteCoe"},
        {[](auto&, auto& lv) { lv.polluteCoe = 0.1f, lv.mapGirdSizeX = {4, 9}, lv.mapGirdSizeY = {3, 4}; },
         "row 2, column polluteCoe"},
        // Hell could take every cell of a 4 by 4 map but the four where the band starts.
        {[](auto&, auto& lv) { lv.polluteCoe = 0.01f, lv.mapGirdSizeX = lv.mapGirdSizeY = {2, 3}; },
         "levels.csv: row 2, column enemyDummyCount"},
        {[](auto& t, auto&) { t.enemies.dic.at("曹军骑兵").speed = 0; }, "enemies.csv: row 曹军骑兵, column speed"},
        {[](auto& t, auto&) { t.enemyBullets.dic.erase("弓"); }, "enemies.csv: row 曹军弓兵, column bulletName"},
        {[](auto& t, auto&) { t.heroBullets.dic.at("弓").bulletSpeed = 0; }, "row 弓, column bulletSpeed"},
        {[](auto& t, auto&) { t.heroes.dic.at("斧").erase(4), t.heroes.Reindex(); }, "heroes.csv: row 斧, column lv"},
        {[](auto& t, auto&) { t.boosts.dic.at("护盾能量").maxLv = 0; }, "row 护盾能量, column maxLv"},
        {[](auto& t, auto&) { t.shop.dic.at("金币掉落").propertyUpDicList.clear(); }, "\"路径点数\" is not raised"},
        {[](auto& t, auto&) { t.achievements.dic.erase("跳关"); }, "AchievementOpenConfig.json: row 跳关: is missing"},
        {[](auto& t, auto&) { t.pickups.dic["铜钱"] = {}; }, "PropConfig.json: row 铜钱: is unknown"},
    };
    for (const auto& [spoil, message] : cases) {
        Tables tables = Shipped();
        spoil(tables, tables.levels.dic.at(2));
        // One spoiled value may bring up several messages, so the expected one just has to be
        // among them.
        EXPECT_THAT(CheckValues(tables), Contains(HasSubstr(message)));
    }
}

// The answer about what exists is faked, so no real asset has to be removed. A key may be derived
// from a cell rather than written in it: the mapKind of level 5 leads to the sprite 竞技场背景.
TEST(TableChecks, AMissingAssetIsTracedToTheRowThatNamesIt) {
    const Tables tables = Shipped();
    const std::tuple<AssetKind, std::string, const char*> cases[]{
        {AssetKind::Sprite, "items/bomb", "PropConfig.json: row 炸弹, column iconName"},
        {AssetKind::Sprite, "竞技场背景", "levels.csv: row 5, column mapKind"},
        {AssetKind::Term, "Hero/Fan2", "column nameLo"},
        {AssetKind::Template, "Boom_RuneEffectPre_Player", "BulletConfig.json: row 扇, column boomPreResName"},
    };
    for (const auto& [lostKind, lostKey, message] : cases) {
        // Denies exactly one pair of kind and key; the same key under another kind still exists.
        const auto exists = [&](AssetKind kind, const std::string& key) { return kind != lostKind || key != lostKey; };
        EXPECT_THAT(CheckAssetKeys(tables, exists), Contains(HasSubstr(message)));
    }
}

// Estimates the enemies of a level from its wave settings and asks for at least 1.4 per cell of
// its largest map.
TEST(Balance, WavesBringClearlyMoreEnemiesThanAMapHasCells) {
    // The tables are declared in the loop's head so that they live as long as the rows it refers
    // to.
    for (const Tables tables = Shipped(); const auto& [lv, level] : tables.levels.dic) {
        if (level.isVampireLv) continue;
        // The upper bound of a size range is exclusive and counts half a side: {2, 3} both ways
        // gives 4 * 2 * 2 = 16 cells, a 4 by 4 map.
        const int cells = 4 * (level.mapGirdSizeX[1] - 1) * (level.mapGirdSizeY[1] - 1);
        // Waves have one more team from the first step of their ramp on.
        const double grownSeconds = std::max(0.f, level.lvTime - level.addEnemyInsInitTimes);
        // With 60 seconds, 2 teams a wave, a ramp from second 20 and a wave every 4 seconds this
        // is (120 + 40) / 4 = 40 teams.
        const double teams =
            (level.lvTime * static_cast<float>(level.enemyCountEveryWave) + grownSeconds) / level.insCd;
        // A team counts as half its greatest size: 40 teams of up to 3 make 60 enemies, enough for
        // 42 cells.
        EXPECT_GE(teams * level.enemyTeamMaxTeammateCount / 2, 1.4 * cells) << "level " << lv;
    }
}

TEST(Balance, ABetterStatNeverHasFewerStars) {
    const Tables tables = Shipped();
    const auto stats = [&](const std::string& kind) {
        const TeammateConfigGZ& hero = tables.heroes.dic.at(kind).at(1);
        // The cooldown is negated so that more is better in all four places. The order has to
        // match that of the stars.
        return std::array{static_cast<float>(hero.hpMax), static_cast<float>(hero.att), -hero.attCd, hero.attDistance};
    };
    for (const auto& [kind, stars] : tables.stars.dic) {
        for (const auto& [other, otherStars] : tables.stars.dic) {
            for (std::size_t i = 0; i < stars.size(); ++i) {
                // Every pair is met in both orders, so equal stats also demand equal stars.
                EXPECT_TRUE(stats(kind)[i] < stats(other)[i] || stars[i] >= otherStars[i]) << kind << other << i;
            }
        }
    }
}

}  // namespace
}  // namespace bake
