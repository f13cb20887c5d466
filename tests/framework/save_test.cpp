/*
 * Runs the save system on real files, every test once for each storage format. The fixture chooses
 * the format in its constructor, before a test calls SaveSystem::Init, and the tests then compare
 * three things: the files in the folder, the objects handed back and the ids of the slots. Calling
 * CleanCache and then Init makes the next loads read from disk, as a new start of the game would.
 * Pointer equality tells a cached object from one decoded afresh.
 */
#include <filesystem>

#include <sys/stat.h>

#include "engine/store/files.h"
#include "engine/store/saved_text.h"
#include "framework/framework_fixture.h"
#include "framework/save/save_system.h"

namespace VelkFrame {
namespace {

struct Purse {
    int gold = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Purse, gold)

struct Diary {
    std::string text;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Diary, text)

/// Only ever written.
struct Tally {
    std::vector<int> marks;
};
void to_json(nlohmann::json& json, const Tally& tally) {
    json = {{"marks", tally.marks}};
}

class SaveTest : public FrameworkTest, public testing::WithParamInterface<SaveSystemType> {
protected:
    SaveTest() { VelkFrameRoot::Setting()->SaveSystemType = GetParam(); }

    // Slots are numbered from 0, so a count of 3 gives the ids 0, 1 and 2.
    static void InitWithSlots(int count) {
        SaveSystem::Init();
        for (int i = 0; i < count; ++i) SaveSystem::CreateSaveItem();
    }
    static std::vector<int> Ids(const SaveSystem::SaveItems& items) {
        std::vector<int> ids;
        for (const auto& item : items) ids.push_back(item->saveID);
        return ids;
    }
    // Lists regular files only, so an empty folder left behind does not show. The paths are sorted
    // because a directory is walked in no fixed order.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path)) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder.path));
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    /// The setting file of a purse with one more field, whose value is given in each format.
    static std::string PurseWith(const std::string& json, const std::string& cbor) {
        // The keys of a JSON object are kept sorted, so "pad" comes last and its null is the last
        // value written in either format.
        const nlohmann::json value{{"gold", 5}, {"pad", nullptr}};
        // The dump is {"gold":5,"pad":null}. It is cut before the null, then the given text and
        // the closing brace are put on.
        if (GetParam() == SaveSystemType::Json) return value.dump().substr(0, value.dump().rfind("null")) + json + "}";
        // In the binary format the value lies beside its type name. "value" sorts after "type",
        // and CBOR maps of known size have no end mark, so the null of "pad" is the single last
        // byte and can be swapped for the given bytes.
        const std::string file = Cbor({{"type", FullName<Purse>()}, {"value", value}});
        return file.substr(0, file.size() - 1) + cbor;
    }
    static std::string Cbor(const nlohmann::json& value) {
        std::string bytes;
        nlohmann::json::to_cbor(value, bytes);
        return bytes;
    }
    std::string SettingPath(const std::string& name = "Purse") const { return folder.path + "/setting/" + name; }

    const std::shared_ptr<Purse> purse = std::make_shared<Purse>(Purse{5});
};

INSTANTIATE_TEST_SUITE_P(Formats, SaveTest, testing::Values(SaveSystemType::Binary, SaveSystemType::Json),
                         [](const auto& run) { return run.param == SaveSystemType::Json ? "Json" : "Binary"; });

TEST_P(SaveTest, ObjectsSettingsAndTheIndexComeBackFromDisk) {
    InitWithSlots(2);
    // Without a name the object is filed under its type, here as saveData/1/Purse.
    SaveSystem::SaveObject(purse, 1);
    SaveSystem::SaveObject(purse, "spare", 0);
    SaveSystem::SaveSetting(Diary{"暮谷"});
    EXPECT_THAT(Files(),
                ElementsAre("saveData/0/spare", "saveData/1/Purse", "saveData/SaveSystemData", "setting/Diary"));
    // This is the very object that was saved, straight from the cache.
    EXPECT_EQ(SaveSystem::LoadObject<Purse>(1), purse);
    const auto saved = SaveSystem::GetSaveItem(1)->lastSaveTime;

    SaveSystem::CleanCache();
    SaveSystem::Init();
    const auto loaded = SaveSystem::LoadObject<Purse>(*SaveSystem::GetSaveItem(1));
    EXPECT_NE(loaded, purse);
    EXPECT_EQ(loaded->gold, 5);
    // The first load put its object in the cache, so loading by id gives the same one as loading
    // by slot item.
    EXPECT_EQ(SaveSystem::LoadObject<Purse>(1), loaded);
    // Slot 0 holds only "spare". An object that was never saved is a null result, not an error.
    EXPECT_EQ(SaveSystem::LoadObject<Purse>(0), nullptr);
    EXPECT_EQ(SaveSystem::LoadSetting<Diary>()->text, "暮谷");
    // JSON keeps whole seconds: a time of 12.7 s comes back as 12 s. The binary format keeps the
    // time exactly.
    EXPECT_EQ(SaveSystem::GetSaveItem(1)->lastSaveTime,
              GetParam() == SaveSystemType::Json ? std::chrono::floor<std::chrono::seconds>(saved) : saved);
}

TEST_P(SaveTest, SlotsAreOrderedAndTheirIdsNotReused) {
    InitWithSlots(3);
    SaveSystem::DeleteSaveItem(2);
    SaveSystem::Init();
    // The new slot gets id 3 although 2 is free and Init has read the index again, so the next id
    // cannot be worked out from the slots still there.
    SaveSystem::CreateSaveItem();
    // Equal times make a tie, which the save to slot 1 then breaks for that slot alone.
    for (const auto& item : SaveSystem::GetAllSaveItem()) item->lastSaveTime = {};
    SaveSystem::SaveObject(purse, 1);
    EXPECT_THAT(Ids(SaveSystem::GetAllSaveItemByCreatTime()), ElementsAre(3, 1, 0));
    // Slots 0 and 3 still have equal times and must stay in their order.
    EXPECT_THAT(Ids(SaveSystem::GetAllSaveItemByUpdateTime()), ElementsAre(1, 0, 3));
    // The key is 0 for slot 0 and 1 for slots 1 and 3. Sorted downwards that gives 1, 3, 0, with
    // the tie between 1 and 3 left in order.
    EXPECT_THAT(Ids(SaveSystem::GetAllSaveItem([](const SaveItem& item) { return item.saveID % 2; }, true)),
                ElementsAre(1, 3, 0));
}

TEST_P(SaveTest, WhatIsDeletedIsGoneFromTheCacheToo) {
    InitWithSlots(2);
    SaveSystem::SaveObject(purse);
    SaveSystem::DeleteObject<Purse>(0);
    EXPECT_EQ(SaveSystem::LoadObject<Purse>(), nullptr);

    SaveSystem::SaveObject(purse);
    SaveSystem::DeleteAllSaveItem();
    // Deleting all slots starts the ids at 0 again, so a purse still cached for the old slot 0
    // would turn up in this new one.
    EXPECT_EQ(SaveSystem::CreateSaveItem()->saveID, 0);
    EXPECT_EQ(SaveSystem::LoadObject<Purse>(), nullptr);

    SaveSystem::SaveObject(purse);
    SaveSystem::SaveSetting(*purse);
    SaveSystem::DeleteAll();
    // The slots and the settings are gone, but the index file itself remains.
    EXPECT_THAT(Files(), ElementsAre("saveData/SaveSystemData"));
}

TEST_P(SaveTest, MisuseThrowsAndTouchesNoFile) {
    // Init has not been called yet, and until then these calls are refused.
    EXPECT_THROW(SaveSystem::DeleteAll(), std::logic_error);
    EXPECT_THROW(SaveSystem::SaveSetting(*purse), std::logic_error);
    EXPECT_THAT(Files(), IsEmpty());

    InitWithSlots(1);
    const auto noSuchSlot = testing::ThrowsMessage<std::exception>(testing::StrEq("Velk:saveID 存档不存在！"));
    EXPECT_THAT([this] { SaveSystem::SaveObject(purse, 5); }, noSuchSlot);
    EXPECT_THAT([] { SaveSystem::LoadObject<Purse>(5); }, noSuchSlot);
    EXPECT_THAT([] { SaveSystem::DeleteSaveItem(5); }, noSuchSlot);
    // A name has to be a single plain file name: nothing that stands for a folder, and no
    // separator of either kind.
    for (const char* name : {"", ".", "..", "../SaveSystemData", "a\\b"}) {
        EXPECT_THROW(SaveSystem::SaveObject(purse, name), std::invalid_argument) << name;
        EXPECT_THROW(SaveSystem::DeleteObject<Purse>(name, 0), std::invalid_argument) << name;
        EXPECT_THROW(SaveSystem::SaveSetting(*purse, name), std::invalid_argument) << name;
    }
    EXPECT_THAT(Files(), ElementsAre("saveData/SaveSystemData"));
}

TEST_P(SaveTest, WhatCannotBeDecodedIsAnErrorAndStaysAsItIs) {
    InitWithSlots(1);
    SaveSystem::SaveObject(purse);
    // No CleanCache comes before this, so the purse cached under that name must not be handed out
    // as a diary either.
    EXPECT_THROW(SaveSystem::LoadObject<Diary>("Purse"), std::runtime_error);

    const std::string index = folder.path + "/saveData/SaveSystemData";
    // Twelve bytes are only the beginning of the index, like a write that was cut short.
    const std::string torn = engine::ReadFile(index).substr(0, 12);
    engine::WriteFileAtomically(index, torn);
    EXPECT_THAT(SaveSystem::Init, testing::ThrowsMessage<std::runtime_error>(HasSubstr(index)));
    // After the failed Init the system counts as not started. Otherwise a new slot would write a
    // fresh index over the damaged one.
    EXPECT_THROW(SaveSystem::CreateSaveItem(), std::logic_error);
    EXPECT_EQ(engine::ReadFile(index), torn);
}

// Such a file could crash the game, fill its memory or hold it up, so it is refused unread.
TEST_P(SaveTest, WhatIsTooDeepTooLargeOrNoRegularFileIsAnErrorButALinkToAGoodFileIsRead) {
    SaveSystem::Init();
    // JSON needs a bracket on both sides for each level. In CBOR the byte 81 opens an array of one
    // item and needs no closing, so the bytes are followed only by f6, the null in the innermost
    // array.
    const int depth = 100'000;
    // The text alone has the full permitted size, so the quotes and field names around it carry
    // the file over the limit.
    const std::string large(engine::kMostSavedBytes, 'x');
    const std::vector<std::pair<std::string, std::function<void()>>> damaged{
        {"nested",
         [&] {
             engine::WriteFileAtomically(SettingPath(), PurseWith(std::string(depth, '[') + std::string(depth, ']'),
                                                                  std::string(depth, '\x81') + "\xf6"));
         }},
        {"too large", [&] { engine::WriteFileAtomically(SettingPath(), PurseWith('"' + large + '"', Cbor(large))); }},
        {"a link to /dev/zero", [&] { std::filesystem::create_symlink("/dev/zero", SettingPath()); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(SettingPath().c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directory(SettingPath()); }},
    };
    for (const auto& [name, make] : damaged) {
        // Each case puts something else at the same path. This removes a link and not its target,
        // and does nothing in the first round, when there is no file yet.
        std::filesystem::remove(SettingPath());
        make();
        EXPECT_THROW(SaveSystem::LoadSetting<Purse>(), std::runtime_error) << name;
    }

    // Nor is a file written that could not be read back.
    EXPECT_THROW(SaveSystem::SaveSetting(Diary{large}), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(SettingPath("Diary")));
    // The number of values is limited as well as the bytes: this many marks inside one object are
    // too many.
    EXPECT_THROW(SaveSystem::SaveSetting(Tally{std::vector<int>(engine::kMostSavedValues)}), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(SettingPath("Tally")));

    // The last case left an empty folder here, which has to go before the link can take its path.
    std::filesystem::remove(SettingPath());
    SaveSystem::SaveSetting(*purse, "elsewhere");
    std::filesystem::create_symlink(SettingPath("elsewhere"), SettingPath());
    EXPECT_EQ(SaveSystem::LoadSetting<Purse>()->gold, 5);
}

}  // namespace
}  // namespace VelkFrame
