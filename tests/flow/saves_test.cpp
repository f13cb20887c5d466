#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/store/files.h"
#include "engine/store/saved_text.h"
#include "engine/text/localisation.h"
#include "flow/scenes/battle_ready_manager.h"
#include "framework/pool/pool_system.h"
#include "support/game_fixture.h"

using namespace GameData;
using namespace testing;
using Json = nlohmann::ordered_json;

namespace {

class Saves : public GameFixture {
protected:
    std::string Path(const std::string& suffix = "") const { return settings.dataFolder + "/save.json" + suffix; }
    std::string Text(const std::string& suffix = "") const { return engine::ReadFile(Path(suffix)); }
    Json OnDisk() const { return Json::parse(Text()); }
    void Put(const std::string& text, const std::string& suffix = "") const { std::ofstream(Path(suffix)) << text; }
    std::string Edited(const std::function<void(Json&)>& edit) const {
        Json save = OnDisk();
        edit(save);
        return save.dump();
    }
    void SaveSomeProgress() {
        Start();
        BeginRun(7, {{weapon_Bow, 3}, {weapon_Sword, 1}});
        Game().allGameGz.money = 777;
        Game().SaveGame();
    }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    /// The copy's text with one more top-level key, written by hand, since the values would be too deep to write.
    std::string WithKey(const std::string& value) const {
        const std::string saved = Text(".bak");
        return saved.substr(0, saved.rfind('}')) + R"(,"x":)" + value + "}";
    }
    static std::string ManyZeros() {
        std::string zeros = "[0";
        for (int count = 0; count < 100'000; ++count) zeros += ",0";
        return zeros + "]";
    }
    std::string Nested(int depth, const std::string& inside = "") const {
        return WithKey(std::string(depth, '[') + inside + std::string(depth, ']'));
    }
};

TEST_F(Saves, AFirstStartFillsThePoolsAndWritesEveryKeyInTheSystemsLanguage) {
    settings.locale = "zh_CN";
    Start();
    const auto& pools = VelkFrame::PoolSystem::GameObjectPools();
    int parked = 0;
    for (const auto& [key, pool] : pools.PoolDic()) parked += pools.Count(key);
    EXPECT_EQ(pools.PoolDic().size(), 60u);
    EXPECT_EQ(parked, 1223);

    for (const std::string_view key :
         {SaveGameSetting, SaveAllGameGZ, SaveAllGameGZShopDic, SaveAllGameGZAchievementDic, SaveThisGameGZ,
          SaveThisGameGZList, SaveThisGameGZDic}) {
        EXPECT_TRUE(OnDisk().contains(std::string(key))) << key;
    }
    EXPECT_TRUE(Game().thisGameGZ.isNew);
    EXPECT_EQ(engine::Words().Language(), "简体中文");
}

TEST_F(Saves, QuittingTakesTheWindowAwayBeforeItWritesTheRecords) {
    SaveSomeProgress();
    Game().allGameGz.money = 778;
    Json whenHidden;
    engine::World::Current().windowHider = [&] {
        if (whenHidden.is_null()) whenHidden = OnDisk();
    };
    Game().QuitGame();
    EXPECT_EQ(whenHidden[std::string(SaveAllGameGZ)]["money"], 777);
    EXPECT_EQ(OnDisk()[std::string(SaveAllGameGZ)]["money"], 778);
    EXPECT_TRUE(engine::World::Current().QuitRequested());
}

TEST_F(Saves, ASecondStartReadsWhatWasSavedAndNothingElse) {
    SaveSomeProgress();
    Game().allGameGz.shoppingDic.at(shopping_bowLvUp).AddLv();
    Game().gameSettingGz.musicValueCoe = 0.25f;
    Game().QuitGame();
    EXPECT_TRUE(engine::World::Current().QuitRequested());
    Game().allGameGz.money = 5;
    Game().ThisGameOver();

    Start();
    EXPECT_EQ(Game().allGameGz.money, 777);
    EXPECT_EQ(Game().allGameGz.shoppingDic.at(shopping_bowLvUp).lv, 1);
    EXPECT_EQ(Game().gameSettingGz.musicValueCoe, 0.25f);
    EXPECT_EQ(Game().thisGameGZ.lv, 7);
    ASSERT_EQ(Game().thisGameGZ.teamList.size(), 2u);
    EXPECT_EQ(Game().thisGameGZ.teamList[0].thisGZ->bulletKindName, weapon_Bow);
}

TEST_F(Saves, AnUnreadableFileIsKeptAndTheLastGoodCopyTakesItsPlace) {
    SaveSomeProgress();
    const std::vector<std::string> damaged{
        "",
        Text().substr(0, 300),
        "not JSON",
        "[1]",
        Edited([](Json& save) { save[std::string(SaveAllGameGZ)]["money"] = "much"; }),
        Edited([](Json& save) { save.erase(std::string(SaveThisGameGZList)); }),
        Edited([](Json& save) { save["version"] = 2; }),
    };
    int number = 0;
    for (const std::string& text : damaged) {
        Put(text);
        Start();
        const std::string kept = ".kept-" + std::to_string(++number);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(kept))) << text;
        EXPECT_EQ(Text(kept), text);
        EXPECT_EQ(Game().allGameGz.money, 777);
        EXPECT_EQ(Text(), Text(".bak"));
    }
}

// Such a file could crash the game, fill the disk or hold up the start, so it is set aside unread.
TEST_F(Saves, WhatIsTooDeepTooLargeOrNoRegularFileIsKeptAsideButALinkToAGoodFileIsRead) {
    SaveSomeProgress();
    const std::string good = Text();
    const std::vector<std::pair<std::string, std::function<void()>>> damaged{
        {"nested 20,000 deep", [&] { Put(Nested(20'000)); }},
        {"nested 100,000 deep", [&] { Put(Nested(100'000)); }},
        {"too large", [&] { Put(WithKey('"' + std::string(engine::kMostSavedBytes, 'x') + '"')); }},
        // Small as it is, it would take hundreds of times its size once written out line by line.
        {"too large to write back", [&] { Put(Nested(engine::kMostSavedDepth - 2, ManyZeros())); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", Path()); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directory(Path()); }},
    };
    int number = 0;
    for (const auto& [name, make] : damaged) {
        std::filesystem::remove(Path());
        make();
        Start();
        const std::string kept = ".kept-" + std::to_string(++number);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(kept))) << name;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Path(kept)))) << name;
        EXPECT_EQ(Game().allGameGz.money, 777) << name;
        EXPECT_EQ(Text(), good) << name;
        EXPECT_EQ(Text(".bak"), good) << name;
    }

    const std::string target = settings.dataFolder + "/elsewhere.json";
    std::filesystem::rename(Path(), target);
    std::filesystem::create_symlink(target, Path());
    Start();
    EXPECT_EQ(Game().allGameGz.money, 777);
    EXPECT_TRUE(std::filesystem::is_symlink(Path()));
}

TEST_F(Saves, WithBothFilesUnreadableBothAreKeptAndTheGameStartsAfresh) {
    Put("first");
    Put("second", ".bak");
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("afresh")));
    EXPECT_EQ(Text(".kept-1") + Text(".kept-2"), "firstsecond");
    EXPECT_TRUE(Game().thisGameGZ.isNew);
}

TEST_F(Saves, ARunThatCannotBePlayedGivesWayButTheProgressStays) {
    SaveSomeProgress();
    Put(Edited([](Json& save) { save[std::string(SaveThisGameGZ)]["lv"] = 99; }));
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".kept-1")));
    EXPECT_TRUE(Game().thisGameGZ.isNew);
    EXPECT_EQ(Game().allGameGz.money, 777);
    EXPECT_EQ(Json::parse(Text(".kept-1"))[std::string(SaveThisGameGZ)]["lv"], 99);
}

TEST_F(Saves, AWriteThatFailsLeavesTheOldFileWholeAndTheNextOneCatchesUp) {
    SaveSomeProgress();
    const std::string before = Text();
    std::filesystem::create_symlink("/dev/full", Path(".tmp"));
    Game().allGameGz.money = 1;
    Game().SaveGame();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json")));
    EXPECT_EQ(Text(), before);

    Game().SaveGameSetting();
    Start();
    EXPECT_EQ(Game().allGameGz.money, 1);
}

TEST_F(Saves, ThePlayerIsToldOnceASessionThatSavingFailsAndWhereAndPlaysOn) {
    SaveSomeProgress();
    // Even for a user who may write anywhere, no draft can be written where a folder stands.
    std::filesystem::create_directory(Path(".tmp"));
    const std::string tip = engine::Translate(GameData::saveFailed) + " " + settings.dataFolder;
    for (int session = 0; session < 2; ++session) {
        Start();
        Enter(sceneName_MainMenu);
        Game().SaveGameSetting();
        Enter(sceneName_BattleReady);
        EXPECT_THAT(ShownTexts(), Contains(tip).Times(1));
        EXPECT_TRUE(BattleReadyManager::Instance);
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("Saving failed")));
    }
    Run(GameData::saveFailedTipSecound + 1);
    Game().SaveGame();
    EXPECT_THAT(ShownTexts(), Not(Contains(tip)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Saving failed")));
}

}  // namespace
