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
using Values = KeyValueFile::Values;
namespace fs = std::filesystem;

class Store : public testing::Test {
protected:
    std::string Path(const std::string& suffix = "") const { return folder.path + "/save.json" + suffix; }
    std::unique_ptr<KeyValueFile> Open() const {
        return std::make_unique<KeyValueFile>(
            Path(), 1, std::vector<KeyValueFile::Record>{{"a", {"b"}}},
            [](const Values&, const KeyValueFile::Record&) { return std::vector<std::string>{}; });
    }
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
    const std::vector<std::string> drafts{"save.json.tmp-0123abcd", "save.json.bak.tmp-deadbeef",
                                          "save.json.kept-12.tmp-00000000"};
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

}  // namespace
}  // namespace engine
