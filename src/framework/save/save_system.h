#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/pool/pooled_object.h"
#include "framework/root/velk_frame_root.h"
#include "framework/save/io_tool.h"
#include "framework/save/save_file_name.h"
#include "framework/save/save_item.h"

namespace VelkFrame {

/// Numbered slots of object files, and setting files beside them, in the format that the root's settings name.
/// Before `Init`, and for a slot that does not exist, an operation throws and changes nothing. Where no file name is
/// given it is that of the object's class.
class SaveSystem {
public:
    using SaveItems = std::vector<std::shared_ptr<SaveItem>>;

    /// A parameter that takes a slot's id or its item.
    struct Slot {
        Slot(int id) : saveID(id) {}
        Slot(const SaveItem& item) : saveID(item.saveID) {}
        int saveID;
    };
    /// The index file.
    struct SaveSystemData {
        /// The next slot's id. Ids are not used again.
        int currID = 0;
        SaveItems saveItemList;
    };

    /// Reads the index or starts one. An unreadable index throws, stays as it is, and leaves the saves uninitialised.
    static void Init();

    // Slots

    static std::shared_ptr<SaveItem> CreateSaveItem();
    /// Null when there is no such slot.
    static std::shared_ptr<SaveItem> GetSaveItem(Slot slot);
    /// In the order of creation.
    static const SaveItems& GetAllSaveItem();
    /// Newest first.
    static SaveItems GetAllSaveItemByCreatTime();
    /// Last saved first.
    static SaveItems GetAllSaveItemByUpdateTime();
    /// By the key `orderFunc(item)`; equal keys keep their order.
    static SaveItems GetAllSaveItem(const auto& orderFunc, bool isDescending = false) {
        SaveItems items = GetAllSaveItem();
        std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
            return isDescending ? orderFunc(*b) < orderFunc(*a) : orderFunc(*a) < orderFunc(*b);
        });
        return items;
    }
    static void DeleteSaveItem(Slot slot);

    // A slot's objects. What was saved or loaded is cached, and the next load gives that very object.

    template <class T>
    static void SaveObject(const std::shared_ptr<T>& saveObject, const SaveFileName& saveFileName, Slot slot = 0) {
        SaveFile(*saveObject, ObjectPath(slot, saveFileName));
        MarkSaved(slot);
        SetCache(slot, saveFileName, saveObject);
    }
    template <class T>
    static void SaveObject(const std::shared_ptr<T>& saveObject, Slot slot = 0) {
        SaveObject(saveObject, SaveFileName::Of<T>(), slot);
    }
    /// Null when there is no such file.
    template <class T>
    static std::shared_ptr<T> LoadObject(const SaveFileName& saveFileName, Slot slot = 0) {
        if (std::shared_ptr<T> cached = GetCache<T>(slot, saveFileName)) return cached;
        std::shared_ptr<T> loaded = LoadFile<T>(ObjectPath(slot, saveFileName));
        SetCache(slot, saveFileName, loaded);
        return loaded;
    }
    template <class T>
    static std::shared_ptr<T> LoadObject(Slot slot = 0) {
        return LoadObject<T>(SaveFileName::Of<T>(), slot);
    }
    template <class T>
    static void DeleteObject(const SaveFileName& saveFileName, Slot slot) {
        DeleteObjectFile(slot, saveFileName);
    }
    template <class T>
    static void DeleteObject(Slot slot) {
        DeleteObjectFile(slot, SaveFileName::Of<T>());
    }

    // Settings, which belong to no slot and are never cached

    template <class T>
    static void SaveSetting(const T& saveObject, const SaveFileName& fileName = SaveFileName::Of<T>()) {
        SaveFile(saveObject, SettingPath(fileName));
    }
    template <class T>
    static std::shared_ptr<T> LoadSetting(const SaveFileName& fileName = SaveFileName::Of<T>()) {
        return LoadFile<T>(SettingPath(fileName));
    }

    /// Ids start at 0 again.
    static void DeleteAllSaveItem();
    static void DeleteAllSetting();
    static void DeleteAll();
    static void CleanCache();

private:
    static bool UsesJson() { return VelkFrameRoot::RequireSetting().SaveSystemType == SaveSystemType::Json; }
    template <class T>
    static void SaveFile(const T& saveObject, const std::string& path) {
        if (UsesJson()) {
            IOTool::SaveJson(nlohmann::json(saveObject).dump(), path);
        } else {
            IOTool::SaveFile(saveObject, path);
        }
    }
    template <class T>
    static std::shared_ptr<T> LoadFile(const std::string& path) {
        return UsesJson() ? IOTool::LoadJson<T>(path) : IOTool::LoadFile<T>(path);
    }

    static void InitSaveSystemData();
    static void UpdateSaveSystemData();
    static SaveItem& Existing(Slot slot);
    static std::string GetSavePath(Slot slot, bool createDir = true);
    static std::string ObjectPath(Slot slot, const SaveFileName& fileName);
    static std::string SettingPath(const SaveFileName& fileName);
    static void MarkSaved(Slot slot);
    static void DeleteObjectFile(Slot slot, const SaveFileName& fileName);

    static void SetCache(Slot slot, const SaveFileName& fileName, PooledObject saveObject);
    /// Null unless a `T` is cached.
    template <class T>
    static std::shared_ptr<T> GetCache(Slot slot, const SaveFileName& fileName) {
        const PooledObject cached = GetCache(slot, fileName);
        return cached.Type() == typeid(T) ? cached.As<T>() : nullptr;
    }
    static PooledObject GetCache(Slot slot, const SaveFileName& fileName);
    static void RemoveCache(Slot slot);
    static void RemoveCache(Slot slot, const SaveFileName& fileName);
};

}  // namespace VelkFrame
