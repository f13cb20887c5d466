#include <csignal>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/records/record_json.h"
#include "engine/another_user.h"
#include "engine/store/files.h"
#include "engine/store/saved_text.h"
#include "engine/text/localisation.h"
#include "engine/text/rich_text.h"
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
    Json OnDisk() const { return engine::ParseOrdered(Text()); }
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
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(settings.dataFolder)) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }
    /// The copy's text with one more top-level key, written by hand, since the values would be too deep to write.
    std::string WithKey(const std::string& value) const {
        const std::string saved = Text(".bak");
        return saved.substr(0, saved.rfind('}')) + R"(,"x":)" + value + "}";
    }
    static std::string Zeros(std::size_t count) {
        std::string zeros = "[0";
        for (std::size_t more = 1; more < count; ++more) zeros += ",0";
        return zeros + "]";
    }
    static std::size_t ValuesIn(const Json& value) {
        std::size_t values = 1;
        if (value.is_structured()) {
            for (const Json& inner : value) values += ValuesIn(inner);
        }
        return values;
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
        // The parser would stop at the byte, and the rest would be lost at the next save.
        Text() + std::string("\0{\"lost\":1}", 12),
        Text().insert(1, 1, '\0'),
        Edited([](Json& save) { save[std::string(SaveAllGameGZ)]["money"] = "much"; }),
        Edited([](Json& save) { save.erase(std::string(SaveThisGameGZList)); }),
        // The copy holds the main keys, so this is no first start: the game never writes such a file after it.
        R"({"version":1})",
        Edited([](Json& save) { save.erase(std::string(SaveAllGameGZ)); }),
        Edited([](Json& save) { save.erase(std::string(SaveThisGameGZ)); }),
        Edited([](Json& save) {
            for (const std::string_view key : {SaveGameSetting, SaveAllGameGZ, SaveThisGameGZ})
                save.erase(std::string(key));
        }),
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
        {"too many values", [&] { Put(WithKey(Zeros(engine::kMostSavedValues))); }},
        // Small as it is, it would take hundreds of times its size once written out line by line: it is kept aside,
        // and the game goes on without the key that is not its own.
        {"too large to write back", [&] { Put(Nested(engine::kMostSavedDepth - 2, Zeros(20'000))); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", Path()); }},
        {"a link to itself", [&] { std::filesystem::create_symlink(Path(), Path()); }},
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

TEST_F(Saves, MainKeysThatNeitherFileHoldsAreAFirstStart) {
    const std::string settingsOnly = R"({"version":1,"SaveGameSetting":{"musicValueCoe":0.25,"soundValueCoe":0.5,)"
                                     R"("resolutionKindId":2,"isFullScreen":false,"languageState":0}})";
    Put(settingsOnly);
    Put(settingsOnly, ".bak");
    Start();
    EXPECT_EQ(Game().gameSettingGz.musicValueCoe, 0.25f);
    EXPECT_TRUE(OnDisk().contains(std::string(SaveAllGameGZ)));
    EXPECT_FALSE(std::filesystem::exists(Path(".kept-1")));
}

// With no good copy to take its place, a file that lacks a record, or holds a sub-key without it, keeps the records
// that it holds: only the missing one starts afresh.
TEST_F(Saves, WithoutAGoodCopyOnlyTheMissingRecordStartsAfreshAndAStraySubKeyIsDropped) {
    SaveSomeProgress();
    const std::string good = Text();
    const struct {
        std::string_view main;
        std::string_view subKey;
    } cases[] = {
        {SaveAllGameGZ, SaveAllGameGZShopDic},
        {SaveAllGameGZ, SaveAllGameGZAchievementDic},
        {SaveThisGameGZ, SaveThisGameGZList},
        {SaveThisGameGZ, SaveThisGameGZDic},
    };
    int number = 0;
    for (const auto& [main, subKey] : cases) {
        Json save = engine::ParseOrdered(good);
        save.erase(std::string(main));
        for (const auto keys : RecordJson::kRecords) {
            if (keys.front() != main) continue;
            for (const std::string_view key : keys.subspan(1)) {
                if (key != subKey) save.erase(std::string(key));
            }
        }
        const std::string text = save.dump();
        // A second keeping of the same file adds no copy.
        const std::string kept = ".kept-" + std::to_string(++number);
        // The copy is missing, or cut off just after the key: neither holds anything, and a cut copy is kept aside
        // in its turn.
        for (const bool cutCopy : {false, true}) {
            Put(text);
            if (cutCopy) {
                Put(good.substr(0, good.find(std::string(main)) + main.size() + 1), ".bak");
            } else {
                std::filesystem::remove(Path(".bak"));
            }
            Start();
            const auto aboutTheFile = AllOf(HasSubstr(std::string(subKey) + " without"), HasSubstr(kept));
            if (cutCopy) {
                const std::string keptCopy = ".kept-" + std::to_string(++number);
                EXPECT_THAT(TakeErrors(), ElementsAre(aboutTheFile, AllOf(HasSubstr(".bak"), HasSubstr(keptCopy))))
                    << subKey;
            } else {
                EXPECT_THAT(TakeErrors(), ElementsAre(aboutTheFile)) << subKey;
            }
            EXPECT_EQ(Text(kept), text) << subKey;
            const bool isProgress = main == SaveAllGameGZ;
            EXPECT_EQ(Game().allGameGz.money, isProgress ? 0 : 777) << subKey;
            EXPECT_EQ(Game().thisGameGZ.lv, isProgress ? 7 : 1) << subKey;
            EXPECT_EQ(OnDisk()[std::string(SaveAllGameGZ)]["money"], isProgress ? 0 : 777) << subKey;
            EXPECT_EQ(Text(), Text(".bak")) << subKey;
        }
    }
}

TEST_F(Saves, MessagesQuoteWhatAFileHoldsShortlyAndPrintably) {
    SaveSomeProgress();
    const std::vector<std::pair<std::string, std::string>> cases{
        {Edited(
             [](Json& save) { save[std::string(SaveAllGameGZ)]["weaponOpenMaxDic"][std::string("mo\0ney", 6)] = "x"; }),
         "SaveAllGameGZ/weaponOpenMaxDic/mo\\x00ney must be a whole number"},
        {Edited([](Json& save) { save[std::string(SaveThisGameGZList)][0]["kind"] = std::string(900'000, 'x'); }),
         "there is no hero \"xxxxxxxxxx"},
        {Edited([](Json& save) { save[std::string(SaveAllGameGZ)]["weaponOpenMaxDic"]["mo\xc2\x9bney"] = "x"; }),
         "SaveAllGameGZ/weaponOpenMaxDic/mo\\u009bney must be a whole number"},
        {"{\"version\":1,\"a\":\"\xc2\x9b"
         "\xff",
         "\\u009b\\xff"},
    };
    for (const auto& [text, quoted] : cases) {
        Put(text);
        Start();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(quoted), SizeIs(Lt(1000)), Not(HasSubstr("\xc2\x9b")),
                                                    Not(HasSubstr("\xff")))))
            << quoted;
    }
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
    // A disk that is full after a hundred bytes, even for a user who may write anywhere.
    rlimit normal{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
    const rlimit small{100, normal.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Game().allGameGz.money = 1;
    Game().SaveGame();
    setrlimit(RLIMIT_FSIZE, &normal);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("save.json")));
    EXPECT_EQ(Text(), before);
    EXPECT_THAT(FilesInFolder(), ElementsAre("save.json", "save.json.bak", "save.json.lock"));

    Game().SaveGameSetting();
    Start();
    EXPECT_EQ(Game().allGameGz.money, 1);
}

// Whatever lies at a name that a draft once had is neither followed, nor opened, nor in the way.
TEST_F(Saves, NothingAtADraftsNameIsWrittenToOrWaitedOnOrInTheWay) {
    const std::string outside = settings.dataFolder + "/../outside.txt";
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> hostile{
        {"a link outside", [&](const std::string& name) { std::filesystem::create_symlink(outside, name); }},
        {"a pipe", [](const std::string& name) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& name) { std::filesystem::create_directory(name); }},
    };
    SaveSomeProgress();
    for (const std::string suffix : {".tmp", ".bak.tmp"}) {
        for (const auto& [what, make] : hostile) {
            std::ofstream(outside) << "untouched";
            make(Path(suffix));
            // Should the game open the pipe after all, it finds a reader rather than waiting for one.
            const int reader = open(Path(suffix).c_str(), O_RDONLY | O_NONBLOCK);
            Start();
            Game().allGameGz.money = 5;
            Game().SaveGame();
            if (reader >= 0) close(reader);
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Path()))) << what << suffix;
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(Path(".bak"))))
                << what << suffix;
            EXPECT_EQ(OnDisk()[std::string(SaveAllGameGZ)]["money"], 5) << what << suffix;
            EXPECT_TRUE(Text(".bak") == Text()) << what << suffix;
            EXPECT_EQ(engine::ReadFile(outside), "untouched") << what << suffix;
            std::filesystem::remove(Path(suffix));
            EXPECT_THAT(FilesInFolder(), ElementsAre("save.json", "save.json.bak", "save.json.lock")) << what << suffix;
            Game().allGameGz.money = 777;
            Game().SaveGame();
        }
    }
    std::filesystem::remove(outside);
}

// The records grow as the game is played; a key that is not the game's gives way to them, and is kept in a copy.
TEST_F(Saves, AKeyThatIsNotTheGamesOwnGivesWayToTheRecordsWhenTheyWouldNotFit) {
    SaveSomeProgress();
    const std::string good = Text();
    const std::string nearlyFull = WithKey('"' + std::string(engine::kMostSavedBytes - good.size() - 60, 'x') + '"');
    Put(nearlyFull);
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".kept-1"), HasSubstr("\"x\""))));
    EXPECT_EQ(Text(".kept-1"), nearlyFull);
    EXPECT_EQ(Text(), good);
    EXPECT_EQ(Game().allGameGz.money, 777);

    for (int hardLv = 1; hardLv <= 30; ++hardLv) Game().allGameGz.everyLvMaxLvDic[hardLv] = 2;
    Game().SaveGame();
    EXPECT_EQ(OnDisk()[std::string(SaveAllGameGZ)]["everyLvMaxLvDic"].size(), 30u);

    // A key that fits stays.
    Put(WithKey(R"("small")"));
    Start();
    Game().SaveGame();
    EXPECT_EQ(OnDisk()["x"], "small");

    // Of many keys, the last give way, as many as must.
    std::string many = good.substr(0, good.rfind('}'));
    const int count = 31'000;
    for (int key = 0; key < count; ++key) many += fmt::format(R"(,"u{:05}":"{}")", key, std::string(20, 'y'));
    Put(many + "}");
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".kept-2"), HasSubstr("keys"))));
    EXPECT_TRUE(OnDisk().contains("u00000"));
    EXPECT_FALSE(OnDisk().contains(fmt::format("u{:05}", count - 1)));
    EXPECT_LE(Text().size(), engine::kMostSavedBytes - 64 * 1024);

    // Within the bound of values, but the shop, which the file leaves empty, fills again from its table.
    Json crowded = engine::ParseOrdered(good);
    crowded[std::string(SaveAllGameGZShopDic)] = Json::object();
    crowded["x"] = Json::array();
    const std::size_t filling = engine::kMostSavedValues - ValuesIn(crowded) - 10;
    for (std::size_t zero = 0; zero < filling; ++zero) crowded["x"].push_back(0);
    Put(crowded.dump());
    Start();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".kept-3"), HasSubstr("\"x\""))));
    Game().SaveGame();
    EXPECT_FALSE(OnDisk().contains("x"));
    EXPECT_EQ(OnDisk()[std::string(SaveAllGameGZShopDic)].size(), Game().allGameGz.shoppingDic.size());
}

TEST_F(Saves, ThePlayerIsToldOnceASessionThatSavingFailsAndWhereAndPlaysOn) {
    SaveSomeProgress();
    const std::string tip = engine::Translate(GameData::saveFailed) + " " + settings.dataFolder;
    for (int session = 0; session < 2; ++session) {
        if (session > 0) {
            std::filesystem::remove_all(Path());
            std::filesystem::copy_file(Path(".bak"), Path());
        }
        Start();
        // Even for a user who may write anywhere, no file can be renamed over a folder that holds something.
        std::filesystem::remove_all(Path());
        std::filesystem::create_directories(Path() + "/inside");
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

// Only when the folder is at fault is the player sent there.
TEST_F(Saves, RecordsTooManyToSaveAreToldWithoutBlamingTheFolder) {
    SaveSomeProgress();
    for (int hardLv = 1; hardLv <= static_cast<int>(engine::kMostSavedValues); ++hardLv) {
        Game().allGameGz.everyLvMaxLvDic.AddDistinct(hardLv) = 1;
    }
    Game().SaveGame();
    EXPECT_THAT(ShownTexts(), Contains(engine::Translate(GameData::saveTooLarge)));
    EXPECT_THAT(ShownTexts(), Each(Not(HasSubstr(settings.dataFolder))));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Saving failed")));
    EXPECT_EQ(OnDisk()[std::string(SaveAllGameGZ)]["money"], 777);
}

// Written by the build of the first of January 2027 at the end of a campaign: whatever the records gain or lose, the
// saves that players hold must still read.
TEST_F(Saves, ASaveThatAnEarlierBuildWroteIsReadWithItsValues) {
    std::filesystem::copy_file(PINNED_SAVE, Path());
    Start();
    const AllGameGZ& progress = Game().allGameGz;
    EXPECT_EQ(progress.money, 3348);
    EXPECT_EQ(progress.killCount, 4118);
    EXPECT_EQ(progress.hardMaxLvOpen, 2);
    EXPECT_EQ(progress.everyLvMaxLvDic.at(1), 30);
    EXPECT_EQ(progress.historyKillTop.front(), 4118);
    EXPECT_EQ(progress.weaponOpenMaxDic.at(std::string(weapon_Sword)), 6);
    EXPECT_EQ(progress.weaponOpenMaxDic.at(std::string(weapon_Wand)), 3);
    EXPECT_EQ(progress.shoppingDic.at(shopping_bowLvUp).lv, 5);
    EXPECT_FLOAT_EQ(progress.shopPropertyUpDic.at(std::string(weapon_Sword) + "CD"), -0.2f);
    EXPECT_TRUE(progress.isAlreadyKillBoss);
    EXPECT_TRUE(
        std::ranges::all_of(progress.achievementOpenDic, [](const auto& entry) { return entry.second.isOpen; }));
    EXPECT_TRUE(Game().thisGameGZ.isNew);
    EXPECT_EQ(Game().thisGameGZ.hardLv, 2);
    EXPECT_EQ(Game().gameSettingGz.musicValueCoe, 0.5f);
    EXPECT_FALSE(std::filesystem::exists(Path(".kept-1")));
}

// A read that changed what the game itself wrote would have the file kept aside at every start.
TEST_F(Saves, ASaveThatTheGameWroteIsReadWithoutRepairs) {
    Start();
    const Json pinned = engine::ParseOrdered(engine::ReadFile(PINNED_SAVE));
    std::vector<std::string> repairs;
    RecordJson::ReadSettings(pinned, &repairs);
    RecordJson::ReadProgress(pinned, &repairs);
    RecordJson::ReadRun(pinned, &repairs);
    EXPECT_THAT(repairs, IsEmpty());
}

// A file that exists but cannot be opened is no damage: it is left as it is and never written over, and the next
// start, once it can be read again, finds the progress as it was.
TEST_F(Saves, AFileThatCannotBeOpenedIsLeftAsItIsAndNothingTakesItsPlace) {
    SaveSomeProgress();
    Put(Edited([](Json& save) { save[std::string(SaveAllGameGZ)]["money"] = 888; }));
    const std::string main = Text();
    const std::string copy = Text(".bak");
    std::filesystem::permissions(settings.dataFolder, std::filesystem::perms::all);
    const std::string tip = engine::Translate(GameData::saveFailed) + " " + settings.dataFolder;
    const struct {
        std::vector<std::string> locked;
        int money;
        bool isSaved;
    } cases[] = {
        {{""}, 777, false},
        {{"", ".bak"}, 0, false},
        // The main file is saved, and the copy left alone.
        {{".bak"}, 888, true},
    };
    for (const auto& [locked, money, isSaved] : cases) {
        for (const std::string& suffix : locked) ASSERT_EQ(chmod(Path(suffix).c_str(), 0), 0);
        {
            const engine::AsAnotherUser another;
            Start();
            EXPECT_EQ(Game().allGameGz.money, money) << locked.size() << money;
            Game().allGameGz.money = 5;
            Game().SaveGame();
        }
        const std::vector<std::string> told = TakeErrors();
        EXPECT_THAT(told, Contains(HasSubstr("left as it is"))) << money;
        EXPECT_THAT(told, Each(Not(HasSubstr("kept")))) << money;
        EXPECT_THAT(ShownTexts(), Contains(tip).Times(isSaved ? 0 : 1)) << money;
        EXPECT_FALSE(std::filesystem::exists(Path(".kept-1"))) << money;
        if (isSaved) {
            EXPECT_EQ(OnDisk()[std::string(SaveAllGameGZ)]["money"], 5);
        } else {
            EXPECT_EQ(Text(), main) << money;
        }
        EXPECT_EQ(Text(".bak"), copy) << money;

        for (const std::string& suffix : locked) ASSERT_EQ(chmod(Path(suffix).c_str(), 0644), 0);
        Start();
        EXPECT_EQ(Game().allGameGz.money, isSaved ? 5 : 888) << money;
        Put(main);
        Put(copy, ".bak");
    }
}

TEST_F(Saves, WhatCannotBeKeptAsideBeforeItChangesIsNotReplacedAllSession) {
    SaveSomeProgress();
    const std::string good = Text();
    const std::vector<std::string> texts{
        WithKey('"' + std::string(engine::kMostSavedBytes - good.size() - 60, 'x') + '"'),
        Edited([](Json& save) { save[std::string(SaveThisGameGZ)]["lv"] = 99; }),
    };
    for (const std::string& text : texts) {
        Put(text);
        // No room for a copy of it: a hundred bytes at most.
        rlimit normal{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &normal), 0);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{100, normal.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        Start();
        setrlimit(RLIMIT_FSIZE, &normal);
        std::signal(SIGXFSZ, SIG_DFL);
        EXPECT_EQ(Game().allGameGz.money, 777);
        Game().SaveGame();
        const std::vector<std::string> told = TakeErrors();
        EXPECT_THAT(told, Contains(HasSubstr("saves nothing while it runs")));
        EXPECT_THAT(told, Each(Not(HasSubstr("is kept as"))));
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(Text(".bak"), good);
        EXPECT_FALSE(std::filesystem::exists(Path(".kept-1")));
    }
}

// Whatever a write accepts, the next start reads whole: the bounds are the same.
TEST_F(Saves, RecordsAsLargeAsAWriteAllowsAreReadWhole) {
    SaveSomeProgress();
    // Each best level is one more value.
    int hardLv = 1000;
    for (std::size_t values = ValuesIn(OnDisk()); values < engine::kMostSavedValues; ++values) {
        Game().allGameGz.everyLvMaxLvDic.AddDistinct(hardLv++) = 1;
    }
    Game().SaveGame();
    ASSERT_EQ(ValuesIn(OnDisk()), engine::kMostSavedValues);
    const std::size_t levels = Game().allGameGz.everyLvMaxLvDic.size();

    Start();
    EXPECT_EQ(Game().allGameGz.everyLvMaxLvDic.size(), levels);
    EXPECT_EQ(Game().allGameGz.money, 777);
    EXPECT_FALSE(std::filesystem::exists(Path(".kept-1")));
}

TEST_F(Saves, WithoutAFolderTheGamePlaysWithoutSavingAnywhere) {
    const std::string folder = std::exchange(settings.dataFolder, "");
    Start();
    Game().SaveGame();
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("no folder")));
    EXPECT_THAT(ShownTexts(), Contains(engine::Translate(GameData::saveFailed)));
    EXPECT_FALSE(std::filesystem::exists("/save.json"));
    EXPECT_FALSE(std::filesystem::exists("save.json"));
    settings.dataFolder = folder;
}

TEST_F(Saves, TheFolderInTheTipIsShownAsItStands) {
    const std::string folder = settings.dataFolder;
    settings.dataFolder += "/<color=#00ff00>green</color>";
    Start();
    Enter(sceneName_MainMenu);
    std::filesystem::remove(Path());
    std::filesystem::create_directories(Path() + "/inside");
    Game().SaveGame();
    Step();
    TakeErrors();
    const std::string shown = engine::Translate(GameData::saveFailed) + " " + settings.dataFolder;
    bool found = false;
    for (const std::string& text : ShownTexts()) {
        std::vector<engine::RichCharacter> characters;
        engine::ParseRichText(text, characters);
        std::string plain;
        for (const engine::RichCharacter& character : characters) {
            if (character.code < 0x80) plain += static_cast<char>(character.code);
        }
        found = found || plain.ends_with(settings.dataFolder);
    }
    EXPECT_TRUE(found) << shown;
    settings.dataFolder = folder;
}

// A save that a newer version wrote is no damage: it is left as it is for that version, and nothing replaces it.
TEST_F(Saves, ASaveThatANewerVersionWroteIsLeftAsItIsAndNothingReplacesIt) {
    SaveSomeProgress();
    const std::string good = Text();
    const std::string newer = Edited([](Json& save) {
        save["version"] = 2;
        save[std::string(SaveAllGameGZ)]["money"] = 999;
    });
    const std::string farNewer = Edited([](Json& save) { save["version"] = std::uint64_t{1} << 63; });
    const struct {
        std::string main;
        std::string copy;
        int money;
    } cases[] = {
        {newer, newer, 0},
        {farNewer, good, 777},
        {good, newer, 777},
    };
    for (const auto& [main, copy, money] : cases) {
        Put(main);
        Put(copy, ".bak");
        Start();
        EXPECT_EQ(Game().allGameGz.money, money);
        Game().allGameGz.money = 5;
        Game().SaveGame();
        const std::vector<std::string> told = TakeErrors();
        EXPECT_THAT(told, Contains(AllOf(HasSubstr("newer version of the game"), HasSubstr("will not replace"),
                                         HasSubstr("saves nothing while it runs"))))
            << money;
        EXPECT_THAT(told, Each(Not(HasSubstr("kept as")))) << money;
        EXPECT_EQ(Text(), main) << money;
        EXPECT_EQ(Text(".bak"), copy) << money;
        EXPECT_THAT(FilesInFolder(), ElementsAre("save.json", "save.json.bak", "save.json.lock")) << money;
    }
}

// Players keep saves in a synced folder and link them into the game's: a save lands where each link leads, and the
// links stay. A file that other names share is saved as a file of its own, and the game says so once.
TEST_F(Saves, ASaveThatIsALinkIsWrittenWhereTheLinkLeads) {
    SaveSomeProgress();
    const std::string synced = settings.dataFolder + "/../synced";
    std::filesystem::create_directories(synced);
    for (const std::string suffix : {"", ".bak"}) {
        std::filesystem::rename(Path(suffix), synced + "/save.json" + suffix);
        std::filesystem::create_symlink("../synced/save.json" + suffix, Path(suffix));
    }
    Start();
    Game().allGameGz.money = 425;
    Game().SaveGame();
    Game().SaveGame();
    for (const std::string suffix : {"", ".bak"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(Path(suffix))) << suffix;
        EXPECT_EQ(
            engine::ParseOrdered(engine::ReadFile(synced + "/save.json" + suffix))[std::string(SaveAllGameGZ)]["money"],
            425)
            << suffix;
    }
    EXPECT_THAT(FilesInFolder(), ElementsAre("save.json", "save.json.bak", "save.json.lock"));
    const std::string saved = Text();
    std::filesystem::remove_all(synced);

    // A hard link is told at each start, once, and keeps what it held.
    for (const std::string suffix : {"", ".bak"}) {
        std::filesystem::remove(Path(suffix));
        Put(saved, suffix);
    }
    const std::string other = settings.dataFolder + "/../other-name.json";
    std::filesystem::create_hard_link(Path(), other);
    const std::string before = engine::ReadFile(other);
    Start();
    Game().SaveGame();
    Game().SaveGame();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("hard links"), HasSubstr("a file of its own"))));
    EXPECT_EQ(engine::ReadFile(other), before);
    std::filesystem::remove(other);
}

// One value that the game refuses costs no more than its record, and a field or a number that the game can set right
// costs nothing: the file is kept aside first, and the other records stay.
TEST_F(Saves, AValueThatTheGameRefusesCostsNoMoreThanItsRecord) {
    SaveSomeProgress();
    const struct {
        std::string what;
        std::function<void(Json&)> edit;
        // What an earlier case set stays.
        float music;
    } cases[] = {
        {"musicValueCoe", [](Json& save) { save[std::string(SaveGameSetting)]["musicValueCoe"] = "loud"; }, 0.5f},
        {"vsync",
         [](Json& save) {
             save[std::string(SaveGameSetting)]["vsync"] = true;
             save[std::string(SaveGameSetting)]["musicValueCoe"] = 0.25;
         },
         0.25f},
        {"price",
         [](Json& save) { save[std::string(SaveAllGameGZShopDic)][std::string(shopping_bowLvUp)]["price"] = -5; },
         0.25f},
        {"killCountThisGame", [](Json& save) { save[std::string(SaveThisGameGZ)]["killCountThisGame"] = -3; }, 0.25f},
    };
    int number = 0;
    for (const auto& [what, edit, music] : cases) {
        const std::string text = Edited(edit);
        Put(text);
        Put(text, ".bak");
        Start();
        const std::string kept = ".kept-" + std::to_string(++number);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(what), HasSubstr(kept)))) << what;
        EXPECT_EQ(Text(kept), text) << what;
        EXPECT_EQ(Game().allGameGz.money, 777) << what;
        EXPECT_EQ(Game().thisGameGZ.lv, 7) << what;
        EXPECT_EQ(Game().gameSettingGz.musicValueCoe, music) << what;
        EXPECT_EQ(Game().thisGameGZ.killCountThisGame, 0) << what;
        EXPECT_GE(Game().allGameGz.shoppingDic.at(shopping_bowLvUp).price, 0) << what;
        EXPECT_FALSE(OnDisk()[std::string(SaveGameSetting)].contains("vsync")) << what;
        EXPECT_EQ(Text(), Text(".bak")) << what;
        // What was set right is read as it now stands.
        Start();
        EXPECT_THAT(TakeErrors(), IsEmpty()) << what;
    }
}

// Where the copy cannot be opened, nothing may replace it: neither a file that is damaged nor one that is missing
// makes room for a fresh player.
TEST_F(Saves, WithTheCopyUnreadableNothingIsSavedInPlaceOfADamagedOrMissingFile) {
    SaveSomeProgress();
    const std::string copy = Text(".bak");
    std::filesystem::permissions(settings.dataFolder, std::filesystem::perms::all);
    for (const bool isDamaged : {true, false}) {
        std::filesystem::remove(Path());
        if (isDamaged) Put("damaged");
        ASSERT_EQ(chmod(Path(".bak").c_str(), 0), 0);
        {
            const engine::AsAnotherUser another;
            Start();
            EXPECT_EQ(Game().allGameGz.money, 0) << isDamaged;
            Game().SaveGame();
        }
        EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("left as it is"), HasSubstr("saves nothing")))) << isDamaged;
        EXPECT_FALSE(std::filesystem::exists(Path())) << isDamaged;
        ASSERT_EQ(chmod(Path(".bak").c_str(), 0644), 0);
        EXPECT_EQ(Text(".bak"), copy) << isDamaged;
    }
    Start();
    EXPECT_EQ(Game().allGameGz.money, 777);
    TakeErrors();
}

}  // namespace
