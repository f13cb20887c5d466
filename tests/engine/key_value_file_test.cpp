#include "engine/store/key_value_file.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/another_user.h"
#include "engine/core/console.h"
#include "engine/store/files.h"
#include "engine/store/saved_text.h"
#include "engine/temporary_folder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Values = KeyValueFile::Values;
namespace fs = std::filesystem;

class Store : public testing::Test {
protected:
    std::string Path(const std::string& suffix = "") const { return folder.path + "/save.json" + suffix; }
    std::unique_ptr<KeyValueFile> Open() const {
        return std::make_unique<KeyValueFile>(
            Path(), 1, std::vector<KeyValueFile::Record>{{"a", {"b"}}},
            [](Values&, const KeyValueFile::Record&) { return std::vector<std::string>{}; });
    }
    /// A store of two records, "a" and "c", of which "bad" cannot be used and "odd" is set right as "even".
    std::unique_ptr<KeyValueFile> OpenJudging() const {
        return std::make_unique<KeyValueFile>(Path(), 1, std::vector<KeyValueFile::Record>{{"a", {}}, {"c", {}}},
                                              [](Values& values, const KeyValueFile::Record& record) {
                                                  Values& value = values[record.key];
                                                  if (value == "bad") throw std::runtime_error("it is bad");
                                                  if (value != "odd") return std::vector<std::string>{};
                                                  value = "even";
                                                  return std::vector<std::string>{"has an odd value"};
                                              });
    }
    void Put(const std::string& text, const std::string& suffix = "") const { std::ofstream(Path(suffix)) << text; }
    std::string Text(const std::string& suffix = "") const { return ReadFile(Path(suffix)); }
    static mode_t ModeOf(const std::string& path) {
        struct stat status{};
        return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path)) names.push_back(entry.path().filename());
        std::ranges::sort(names);
        return names;
    }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    void TearDown() override { EXPECT_THAT(errors, IsEmpty()); }

    TemporaryFolder folder;
    std::vector<std::string> errors;
    console::Capture capture{[this](console::Level, std::string_view text) { errors.emplace_back(text); }};
};

TEST_F(Store, OneCopyOfTheGameSavesIntoAFolderAndItAloneClearsAwayItsOwnLeftoverDrafts) {
    const std::vector<std::string> drafts{"save.json.tmp-0123abcd", "save.json.tmp-9999999a",
                                          "save.json.bak.tmp-deadbeef", "save.json.kept-12.tmp-00000000"};
    // Only what a draft's name is exactly, and a regular file, is the game's to take away.
    const std::vector<std::string> others{"save.json.tmp-0123abc",         "save.json.tmp-0123ABCD",
                                          "save.json.kept-0.tmp-00000000", "other.json.tmp-00000000",
                                          "save.json.tmp-11111111",        "save.json.bak.tmp-22222222"};
    for (const std::string& name : drafts) std::ofstream(folder.path + "/" + name) << "draft";
    for (std::size_t index = 0; index + 2 < others.size(); ++index)
        std::ofstream(folder.path + "/" + others[index]) << "x";
    fs::create_symlink(Path(), folder.path + "/" + others[4]);
    fs::create_directory(folder.path + "/" + others[5]);

    auto first = Open();
    EXPECT_EQ(first->Save([](Values& values) { values["a"] = 1; }), KeyValueFile::Outcome::Saved);
    for (const std::string& name : drafts) EXPECT_FALSE(fs::exists(folder.path + "/" + name)) << name;
    for (const std::string& name : others) {
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.path + "/" + name))) << name;
    }

    std::ofstream(folder.path + "/" + drafts[0]) << "draft";
    auto second = Open();
    EXPECT_EQ(second->Get()["a"], 1);
    EXPECT_THAT(second->Unsaved(), HasSubstr("another copy of the game"));
    EXPECT_EQ(second->Save([](Values& values) { values["a"] = 2; }), KeyValueFile::Outcome::FolderFailed);
    EXPECT_TRUE(fs::exists(folder.path + "/" + drafts[0]));
    EXPECT_EQ(ParseOrdered(ReadFile(Path()))["a"], 1);
    EXPECT_EQ(ParseOrdered(ReadFile(Path(".bak")))["a"], 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("plays without saving"), HasSubstr("Saving failed")));

    second.reset();
    first.reset();
    EXPECT_EQ(Open()->Unsaved(), "");
}

// The bounds of a write are those of a read, in bytes and in values: what one start saves, the next reads whole.
TEST_F(Store, WhatAWriteAcceptsAtItsBoundsTheNextReadTakesWhole) {
    const std::size_t frame = Values{{"version", 1}, {"a", ""}}.dump(1).size();
    const auto zeros = [](std::size_t count) { return Values(std::vector<int>(count, 0)); };
    const struct {
        std::string what;
        Values most;
        Values beyond;
    } cases[] = {
        {"bytes", std::string(kMostSavedBytes - frame, 'x'), std::string(kMostSavedBytes - frame + 1, 'x')},
        // The whole, the version and the list are values too.
        {"values", zeros(kMostSavedValues - 3), zeros(kMostSavedValues - 2)},
    };
    for (const auto& [what, most, beyond] : cases) {
        auto file = Open();
        EXPECT_EQ(file->Save([&](Values& values) { values["a"] = beyond; }), KeyValueFile::Outcome::ValuesFailed);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Saving failed"))) << what;
        EXPECT_EQ(file->Save([&](Values& values) { values["a"] = most; }), KeyValueFile::Outcome::Saved) << what;
        file.reset();
        EXPECT_EQ(Open()->Get()["a"], most) << what;
        EXPECT_THAT(Names(), ElementsAre("save.json", "save.json.bak", "save.json.lock")) << what;
    }
}

// A file that must be kept before it changes, but cannot be replaced, adds no copy at each start that is the same as
// the last one kept.
TEST_F(Store, TheSameFileIsKeptOnceHoweverOftenItIsKept) {
    std::ofstream(Path()) << R"({"version":1,"b":2})";
    // Anyone may add a file to the folder, but only its owner may replace one.
    fs::permissions(folder.path, fs::perms::all | fs::perms::sticky_bit);
    for (int start = 0; start < 3; ++start) {
        const AsAnotherUser another;
        const auto file = Open();
        EXPECT_FALSE(file->Get().contains("b"));
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("kept as " + Path(".kept-1"))));
    EXPECT_EQ(ReadFile(Path(".kept-1")), R"({"version":1,"b":2})");
    EXPECT_FALSE(fs::exists(Path(".kept-2")));
}

TEST(Files, AWriteKeepsTheModeOfWhatItReplacesAndTellsAFolderThatCannotBeFlushed) {
    const TemporaryFolder folder;
    const std::string path = folder.path + "/file";
    WriteFileAtomically(path, "new");
    const mode_t mask = umask(0);
    umask(mask);
    struct stat status{};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    WriteFileAtomically(path, "again");
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);

    // A folder that may be written to and passed through, but not opened, cannot be flushed.
    fs::permissions(folder.path,
                    fs::perms::owner_write | fs::perms::owner_exec | fs::perms::others_write | fs::perms::others_exec);
    {
        const AsAnotherUser another;
        EXPECT_THROW(WriteFileAtomically(folder.path + "/other", "x"), std::system_error);
    }
    fs::permissions(folder.path, fs::perms::owner_all);
}

TEST(Files, AMoveToAFreeNameNeverReplacesWhatAppearedThere) {
    const TemporaryFolder folder;
    const std::string from = folder.path + "/from";
    const std::string to = folder.path + "/to";
    std::ofstream(from) << "from";
    std::ofstream(to) << "to";
    try {
        MoveToFreeName(from, to);
        ADD_FAILURE() << "replaced";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_exists);
    }
    EXPECT_EQ(ReadFile(from), "from");
    EXPECT_EQ(ReadFile(to), "to");
    fs::remove(to);
    MoveToFreeName(from, to);
    EXPECT_EQ(ReadFile(to), "from");
    EXPECT_FALSE(fs::exists(from));
}

// Another copy of the game may start once the lock's file is gone, with its folder or alone: the first copy then finds
// that it no longer holds the lock where a second one would look for it.
TEST_F(Store, ACopyWhoseLockWasTakenAwayTakesItAgainOrSavesNoMore) {
    auto first = Open();
    fs::remove_all(folder.path);
    EXPECT_EQ(first->Save([](Values& values) { values["a"] = 1; }), KeyValueFile::Outcome::Saved);
    EXPECT_EQ(ParseOrdered(Text())["a"], 1);

    fs::remove(Path(".lock"));
    auto second = Open();
    EXPECT_EQ(second->Unsaved(), "");
    EXPECT_EQ(second->Save([](Values& values) { values["a"] = 2; }), KeyValueFile::Outcome::Saved);
    for (int save = 0; save < 2; ++save) {
        EXPECT_EQ(first->Save([](Values& values) { values["a"] = 3; }), KeyValueFile::Outcome::FolderFailed);
    }
    EXPECT_EQ(ParseOrdered(Text())["a"], 2);
    EXPECT_EQ(ParseOrdered(Text(".bak"))["a"], 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Saving failed"), HasSubstr("taken away"),
                                                HasSubstr("another copy of the game")),
                                          HasSubstr("Saving failed")));
}

// The file is saved even where its copy is not: the player is told so, once for each reason, and never that saving
// failed.
TEST_F(Store, ASaveWhoseCopyCannotBeWrittenIsSavedAndToldOnce) {
    auto file = Open();
    fs::create_directories(Path(".bak") + "/inside");
    for (int save = 1; save <= 3; ++save) {
        EXPECT_EQ(file->Save([&](Values& values) { values["a"] = save; }), KeyValueFile::Outcome::Saved);
        EXPECT_EQ(ParseOrdered(Text())["a"], save);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("is saved"), HasSubstr("copy cannot be written"),
                                                Not(HasSubstr("Saving failed")))));

    // A folder that cannot be flushed after the rename holds the new file all the same.
    const FreeNameCalls normal = FileCalls();
    FileCalls().syncFolder = [](int) {
        errno = EIO;
        return -1;
    };
    EXPECT_EQ(file->Save([](Values& values) { values["a"] = 4; }), KeyValueFile::Outcome::Saved);
    EXPECT_EQ(file->Save([](Values& values) { values["a"] = 5; }), KeyValueFile::Outcome::Saved);
    FileCalls() = normal;
    EXPECT_EQ(ParseOrdered(Text())["a"], 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("is saved, but cannot flush"), HasSubstr("power cut"))));
}

// A copy that cannot be used is kept aside before it is written over, and only once.
TEST_F(Store, ADamagedCopyBesideAGoodFileIsKeptAsideBeforeItIsWrittenOver) {
    Open()->Save([](Values& values) { values["a"] = 1; });
    const std::string good = Text();
    const std::vector<std::pair<std::string, std::function<void()>>> damaged{
        {"cut short", [&] { Put(good.substr(0, 10), ".bak"); }},
        {"a folder", [&] { fs::create_directories(Path(".bak") + "/inside"); }},
    };
    int number = 0;
    for (const auto& [what, make] : damaged) {
        fs::remove(Path(".bak"));
        make();
        const std::string kept = Path(".kept-" + std::to_string(++number));
        Open().reset();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(Path(".bak")), HasSubstr("kept as " + kept)))) << what;
        EXPECT_TRUE(fs::exists(kept)) << what;
        EXPECT_EQ(Text(".bak"), good) << what;
        Open().reset();
        EXPECT_THAT(TakeErrors(), IsEmpty()) << what;
    }
}

// Each record is judged on its own: one that cannot be used costs itself alone, unless a copy can take the file's
// place; one that reading changes is kept aside first.
TEST_F(Store, ARecordThatCannotBeUsedCostsItselfAlone) {
    const struct {
        std::string main;
        std::string copy;
        Values a;
        Values c;
        std::string told;
    } cases[] = {
        {R"({"version":1,"a":"bad","c":2})", R"({"version":1,"a":"bad","c":2})", nullptr, 2, "a that cannot be used"},
        {R"({"version":1,"a":"bad","c":2})", R"({"version":1,"a":1,"c":3})", 1, 3, "its a cannot be used"},
        {R"({"version":1,"a":"odd","c":2})", "", "even", 2, "has an odd value"},
    };
    int number = 0;
    for (const auto& [main, copy, a, c, told] : cases) {
        fs::remove(Path(".bak"));
        Put(main);
        if (!copy.empty()) Put(copy, ".bak");
        const std::string kept = ".kept-" + std::to_string(++number);
        const auto file = OpenJudging();
        EXPECT_EQ(file->Get().value("a", Values()), a) << told;
        EXPECT_EQ(file->Get()["c"], c) << told;
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(told), HasSubstr(kept)))) << told;
        EXPECT_EQ(Text(kept), main) << told;
        EXPECT_EQ(file->Unsaved(), "") << told;
        EXPECT_EQ(ParseOrdered(Text()), file->Get()) << told;
    }
}

// Network and user-space file systems may neither rename without replacing nor link: a kept copy and a file moved
// aside then take their free name by creating it exclusively, and the original goes only once the copy is whole.
TEST_F(Store, AFileSystemWithoutRenamesThatKeepOrLinksStillKeepsFilesAside) {
    const FreeNameCalls normal = FileCalls();
    for (const int unsupported : {EINVAL, ENOTSUP, EOPNOTSUPP, EPERM}) {
        static int reason = 0;
        reason = unsupported;
        FileCalls().renameIfFree = [](const char*, const char*) {
            errno = reason;
            return -1;
        };
        FileCalls().link = [](const char*, const char*) {
            errno = reason;
            return -1;
        };
        Put(R"({"version":1,"b":2})");
        Put("damaged", ".bak");
        fs::create_symlink("nowhere", Path(".kept-99"));
        Open().reset();
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr("kept as " + Path(".kept-100")), HasSubstr("kept as " + Path(".kept-101"))))
            << unsupported;
        EXPECT_EQ(Text(".kept-100"), R"({"version":1,"b":2})") << unsupported;
        EXPECT_EQ(Text(".kept-101"), "damaged") << unsupported;

        // A link or a folder moves as it is.
        fs::remove(Path());
        fs::remove(Path(".bak"));
        fs::create_symlink("nowhere", Path(".bak"));
        fs::create_directories(Path() + "/inside");
        Open().reset();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("kept as " + Path(".kept-102")),
                                                    HasSubstr("kept as " + Path(".kept-103")))))
            << unsupported;
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(Path(".kept-102")))) << unsupported;
        EXPECT_TRUE(fs::is_symlink(Path(".kept-103"))) << unsupported;
        for (const auto& entry : fs::directory_iterator(folder.path)) fs::remove_all(entry.path());
    }
    FileCalls() = normal;
}

// Names that the store must neither take for its own nor wait on.
TEST_F(Store, ForeignNamesBesideTheSaveAreNeitherCountedNorWaitedOn) {
    // Ten digits are no kept file's, nor is a leading zero: the next kept file follows the last that is.
    for (const std::string name : {".kept-1234567890", ".kept-007", ".kept-41"}) Put("x", name);
    Put("damaged");
    Open().reset();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("kept as " + Path(".kept-42"))));

    // A pipe at the lock's name is no lock, and opening it does not wait for a writer.
    fs::remove(Path(".lock"));
    ASSERT_EQ(mkfifo(Path(".lock").c_str(), 0600), 0);
    const auto file = Open();
    EXPECT_THAT(file->Unsaved(), HasSubstr("not a regular file"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("plays without saving")));
}

}  // namespace
}  // namespace engine
