#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/node.h"
#include "engine/core/string_map.h"
#include "engine/core/world.h"

namespace engine {

class Assets;

/// Something that the store hands out by key. It stays at its address for as long as the world lasts.
/// A kind that comes from baked files has `static std::unique_ptr<T> Load(Assets&, std::string_view key)`, which
/// throws with the file's name when it cannot.
struct Asset {
    virtual ~Asset() = default;
    std::string key;
};

/// The keyed store of assets and templates.
class Assets {
public:
    /// Fills a fresh node, already named after the key, with children and components.
    using Template = std::function<void(Node&)>;

    void RegisterTemplate(std::string_view key, Template build);
    bool HasTemplate(std::string_view key) const { return templates.contains(key); }
    std::vector<std::string> TemplateKeys() const;
    /// A new copy under `parent`, or at the top of the active scene. An unknown key is logged and gives null.
    Node* Instantiate(std::string_view key, Node* parent = nullptr);
    /// Forgets that the store made this node; false if it did not. The node itself is the caller's to destroy.
    bool ReleaseInstance(const Node& node);

    /// A missing or broken asset is logged, with its key and file, and gives null.
    template <class T>
    const T* Load(std::string_view key) {
        return static_cast<const T*>(Fetch(typeid(T), key, LoaderOf<T>(), true));
    }
    /// As `Load`, without the error.
    template <class T>
    bool Has(std::string_view key) {
        return Fetch(typeid(T), key, LoaderOf<T>(), false) != nullptr;
    }
    /// Every `T` that was filed under `group`.
    template <class T>
    std::vector<const T*> LoadGroup(std::string_view group) {
        std::vector<const T*> found;
        for (const std::string& key : KeysOf(group)) {
            if (Has<T>(key)) found.push_back(Load<T>(key));
        }
        return found;
    }
    /// Gives back one `Load`. The asset stays, so no pointer to it dangles; unused textures go by themselves.
    void Release(const Asset& asset);
    /// Loads that have not been given back.
    int UseCount(const Asset& asset) const;

    /// Puts in an asset that is made in code; it hides a baked one that has not been loaded yet.
    template <class T>
    T& Add(std::string_view key, T asset) {
        return static_cast<T&>(Keep(typeid(T), key, std::make_unique<T>(std::move(asset))));
    }
    void FileUnder(std::string_view group, std::string_view key);

    /// A routine awaits this before a load that is not to hold up the frame in which it was asked for.
    static constexpr Wait AsyncDelay() { return Wait::Frames(1); }

    /// The path of a baked file.
    static std::string PathOf(std::string_view file);
    /// A baked JSON file, read once. Throws with the file's name.
    const nlohmann::ordered_json& Document(std::string_view file);
    /// One entry of a baked JSON index; `section` names an object within the file. Throws with the file's name.
    const nlohmann::json& IndexEntry(std::string_view file, std::string_view key, std::string_view section = {});
    const nlohmann::json& Index(std::string_view file);

private:
    using Loader = std::unique_ptr<Asset> (*)(Assets&, std::string_view);
    template <class T>
    static Loader LoaderOf() {
        if constexpr (requires(Assets& store) { T::Load(store, std::string_view()); }) {
            return [](Assets& store, std::string_view key) -> std::unique_ptr<Asset> { return T::Load(store, key); };
        } else {
            return nullptr;
        }
    }
    const Asset* Fetch(std::type_index type, std::string_view key, Loader load, bool use);
    Asset& Keep(std::type_index type, std::string_view key, std::unique_ptr<Asset> asset);
    std::vector<std::string> KeysOf(std::string_view group) const;

    StringMap<Template> templates;
    std::unordered_map<std::type_index, StringMap<std::unique_ptr<Asset>>> assets;
    std::unordered_map<const Asset*, int> uses;
    StringMap<std::vector<std::string>> groups;
    StringMap<std::shared_ptr<nlohmann::ordered_json>> documents;
    StringMap<std::shared_ptr<nlohmann::json>> indexes;
};

inline Assets& Store() {
    return WorldState<Assets>();
}

}  // namespace engine
