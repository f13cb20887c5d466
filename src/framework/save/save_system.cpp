/*
 * Keeps numbered save slots, their index file and a cache of their objects, with settings in a
 * folder of their own. `Init` must succeed first, since the index it loads is what `RequireInit`
 * tests for. Operations on a slot look it up in that index, and changes to the list or to a slot's
 * time rewrite the index file at once. All of them share the one `Saves` that the world holds.
 */
#include "framework/save/save_system.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/string_map.h"
#include "engine/core/world.h"

namespace VelkFrame {
namespace {

constexpr const char* saveDirName = "saveData";
constexpr const char* settingDirName = "setting";
constexpr const char* kNextIdField = "currID";
constexpr const char* kItemsField = "saveItemList";

struct Saves {
    /// Absent until `Init` has succeeded.
    std::optional<SaveSystem::SaveSystemData> saveSystemData;
    std::string saveDirPath;
    std::string settingDirPath;
    // Keyed by slot id, then by file name.
    std::unordered_map<int, engine::StringMap<PooledObject>> cacheDic;
};

Saves& State() {
    return engine::WorldState<Saves>();
}

void RequireInit() {
    if (!State().saveSystemData) throw std::logic_error("SaveSystem::Init has not run");
}

SaveSystem::SaveSystemData& Index() {
    RequireInit();
    return *State().saveSystemData;
}

std::string IndexPath() {
    return State().saveDirPath + "/SaveSystemData";
}

// Strictly greater, as sorting requires: with `>=`, two items of equal time would each come before
// the other.
struct OrderByUpdateTimeComparer {
    bool operator()(const auto& x, const auto& y) const { return x->lastSaveTime > y->lastSaveTime; }
};

void CheckAndCreateDir() {
    std::filesystem::create_directories(State().saveDirPath);
    std::filesystem::create_directories(State().settingDirPath);
}

}  // namespace

// Stays outside the unnamed namespace, where argument-dependent lookup would not find it for a
// type of `VelkFrame`.
static void to_json(nlohmann::json& json, const SaveSystem::SaveSystemData& index) {
    json = {{kNextIdField, index.currID}, {kItemsField, nlohmann::json::array()}};
    for (const auto& item : index.saveItemList) json[kItemsField].push_back(*item);
}

// Appends to the list, so `index` must come in empty, as the fresh object that `get` passes does.
static void from_json(const nlohmann::json& json, SaveSystem::SaveSystemData& index) {
    index.currID = json.at(kNextIdField);
    for (const SaveItem& item : json.at(kItemsField).get<std::vector<SaveItem>>()) {
        index.saveItemList.push_back(std::make_shared<SaveItem>(item));
    }
}

void SaveSystem::Init() {
    const std::string& dataFolder = engine::World::Current().Settings().dataFolder;
    // Without a data folder the slots would go to the root of the file system.
    if (dataFolder.empty()) throw std::runtime_error("SaveSystem: there is no data folder");
    State().saveDirPath = dataFolder + "/" + saveDirName;
    State().settingDirPath = dataFolder + "/" + settingDirName;
    CheckAndCreateDir();
    // Asks the root for the save format, so a root with settings must exist by now.
    InitSaveSystemData();
}

std::shared_ptr<SaveItem> SaveSystem::CreateSaveItem() {
    const auto item = std::make_shared<SaveItem>();
    // The first slot gets id 0, which is also the default slot of `SaveObject` and `LoadObject`.
    item->saveID = Index().currID++;
    item->UpdateTime();
    Index().saveItemList.push_back(item);
    UpdateSaveSystemData();
    return item;
}

std::shared_ptr<SaveItem> SaveSystem::GetSaveItem(Slot slot) {
    for (const auto& item : GetAllSaveItem()) {
        if (item->saveID == slot.saveID) return item;
    }
    return nullptr;
}

const SaveSystem::SaveItems& SaveSystem::GetAllSaveItem() {
    return Index().saveItemList;
}

// Reverses the list, which is in creation order because new items are appended: ids 0, 1, 2 come
// back as 2, 1, 0.
SaveSystem::SaveItems SaveSystem::GetAllSaveItemByCreatTime() {
    return {GetAllSaveItem().rbegin(), GetAllSaveItem().rend()};
}

SaveSystem::SaveItems SaveSystem::GetAllSaveItemByUpdateTime() {
    SaveItems items = GetAllSaveItem();
    // Stable, so items with equal times stay in creation order.
    std::stable_sort(items.begin(), items.end(), OrderByUpdateTimeComparer());
    return items;
}

void SaveSystem::DeleteSaveItem(Slot slot) {
    // Comes first because it throws for an absent slot before anything has changed. Passing
    // `false` avoids creating a folder only to remove it.
    std::filesystem::remove_all(GetSavePath(slot, false));
    std::erase(Index().saveItemList, GetSaveItem(slot));
    // `slot` carries its own copy of the id, so it still works after the item has left the list.
    RemoveCache(slot);
    UpdateSaveSystemData();
}

void SaveSystem::DeleteAllSaveItem() {
    RequireInit();
    // Ids start over, so a new slot would otherwise load what a deleted one had cached.
    CleanCache();
    std::filesystem::remove_all(State().saveDirPath);
    CheckAndCreateDir();
    // The index file went with the folder, so this starts an empty index with `currID` 0 and
    // writes it.
    InitSaveSystemData();
}

void SaveSystem::DeleteAllSetting() {
    RequireInit();
    std::filesystem::remove_all(State().settingDirPath);
    CheckAndCreateDir();
}

void SaveSystem::DeleteAll() {
    CleanCache();
    DeleteAllSaveItem();
    DeleteAllSetting();
}

void SaveSystem::CleanCache() {
    State().cacheDic.clear();
}

void SaveSystem::InitSaveSystemData() {
    // Reset before loading: if the load throws, no earlier index remains and `RequireInit` keeps
    // refusing.
    State().saveSystemData.reset();
    const std::shared_ptr<SaveSystemData> stored = LoadFile<SaveSystemData>(IndexPath());
    State().saveSystemData = stored ? *stored : SaveSystemData();
    if (!stored) UpdateSaveSystemData();
}

void SaveSystem::UpdateSaveSystemData() {
    SaveFile(Index(), IndexPath());
}

// The reference outlives the local pointer because `saveItemList` shares ownership; it lasts while
// the item stays in the list.
SaveItem& SaveSystem::Existing(Slot slot) {
    const std::shared_ptr<SaveItem> item = GetSaveItem(slot);
    if (!item) throw std::out_of_range("Velk:saveID 存档不存在！");
    return *item;
}

// Slot 3 gives the folder `3` inside `saveDirPath`, beside the index file. An absent slot throws
// before any folder is created.
std::string SaveSystem::GetSavePath(Slot slot, bool createDir) {
    std::string path = State().saveDirPath + "/" + std::to_string(Existing(slot).saveID);
    if (createDir) std::filesystem::create_directories(path);
    return path;
}

std::string SaveSystem::ObjectPath(Slot slot, const SaveFileName& fileName) {
    return GetSavePath(slot) + "/" + fileName.Text();
}

std::string SaveSystem::SettingPath(const SaveFileName& fileName) {
    RequireInit();
    return State().settingDirPath + "/" + fileName.Text();
}

// `SaveObject` calls this after writing the file, so a failed write leaves the slot's time as it
// was.
void SaveSystem::MarkSaved(Slot slot) {
    Existing(slot).UpdateTime();
    UpdateSaveSystemData();
}

void SaveSystem::DeleteObjectFile(Slot slot, const SaveFileName& fileName) {
    // `ObjectPath` throws for an absent slot, before the cache is touched.
    std::filesystem::remove(ObjectPath(slot, fileName));
    RemoveCache(slot, fileName);
}

void SaveSystem::SetCache(Slot slot, const SaveFileName& fileName, PooledObject saveObject) {
    State().cacheDic[slot.saveID][fileName.Text()] = std::move(saveObject);
}

PooledObject SaveSystem::GetCache(Slot slot, const SaveFileName& fileName) {
    // Going through `Existing` makes `LoadObject` throw for an absent slot before it looks for a
    // file.
    return State().cacheDic[Existing(slot).saveID][fileName.Text()];
}

void SaveSystem::RemoveCache(Slot slot) {
    State().cacheDic.erase(slot.saveID);
}

void SaveSystem::RemoveCache(Slot slot, const SaveFileName& fileName) {
    State().cacheDic[slot.saveID].erase(fileName.Text());
}

}  // namespace VelkFrame
