/*
 * Holds assets under their type and key, loads them from baked files when they are first asked
 * for, and builds nodes from templates. The typed calls in the header end in `Fetch`, which looks
 * in the table and otherwise runs the type's loader and hands the result to `Keep`; assets made in
 * code go to `Keep` directly. Loaders get the store itself, so they can read JSON through it,
 * parsed once and then shared. Use counts are kept apart, by the asset's address, which holds
 * because the table owns assets through pointers.
 */
#include "engine/store/assets.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/console.h"
#include "engine/store/files.h"

namespace engine {

namespace {

/// Marks a node that the store has made.
struct StoreInstance : Component {
    // The first `ReleaseInstance` sets this, so a second one for the same node gives false.
    bool released = false;
};

// A file that fails is not remembered, so the next call reads it again. The shared pointer keeps
// the returned reference valid while the map grows.
template <class Json>
const Json& ParseOnce(StringMap<std::shared_ptr<Json>>& parsed, std::string_view file) {
    if (const auto found = parsed.find(file); found != parsed.end()) return *found->second;
    const std::string path = Assets::PathOf(file);
    try {
        return *parsed.emplace(file, std::make_shared<Json>(Json::parse(ReadFile(path)))).first->second;
    } catch (const nlohmann::json::exception& error) {
        // The parser does not know the file, so its path is put in front; a failed read passes
        // through as it is, since `ReadFile` names the path already.
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace

void Assets::RegisterTemplate(std::string_view key, Template build) {
    templates[std::string(key)] = std::move(build);
}

std::vector<std::string> Assets::TemplateKeys() const {
    std::vector<std::string> keys;
    keys.reserve(templates.size());
    for (const auto& [key, build] : templates) keys.push_back(key);
    std::ranges::sort(keys);
    return keys;
}

Node* Assets::Instantiate(std::string_view key, Node* parent) {
    const auto found = templates.find(key);
    if (found == templates.end()) {
        console::Error(fmt::format("There is no template \"{}\"", key));
        return nullptr;
    }
    BuildScope scope;
    Node& node = parent ? parent->AddChild(key) : Node::Create(key);
    found->second(node);
    node.Add<StoreInstance>();
    scope.Finish();
    return &node;
}

bool Assets::ReleaseInstance(const Node& node) {
    auto* instance = node.Get<StoreInstance>();
    return instance && !std::exchange(instance->released, true);
}

const Asset* Assets::Fetch(std::type_index type, std::string_view key, Loader load, bool use) {
    const auto& known = assets[type];
    const Asset* asset = nullptr;
    if (const auto found = known.find(key); found != known.end()) {
        asset = found->second.get();
    } else {
        try {
            // A type without a `Load` of its own has a null loader, so only `Add` can supply its
            // assets.
            if (!load) throw std::runtime_error("nothing was added under this key");
            asset = &Keep(type, key, load(*this, key));
        } catch (const std::exception& error) {
            // Nothing is stored on failure, so a later call tries the load again.
            if (use) console::Error(fmt::format("Cannot load the asset \"{}\": {}", key, error.what()));
            return nullptr;
        }
    }
    if (use) ++uses[asset];
    return asset;
}

Asset& Assets::Keep(std::type_index type, std::string_view key, std::unique_ptr<Asset> asset) {
    asset->key = key;
    const auto [place, isNew] = assets[type].try_emplace(asset->key, nullptr);
    // `Add` under a key that is already loaded ends here, and the earlier asset stays in place.
    if (!isNew) throw std::logic_error(fmt::format("the store already holds the asset \"{}\"", key));
    place->second = std::move(asset);
    return *place->second;
}

void Assets::Release(const Asset& asset) {
    int& count = uses[&asset];
    // Below zero, a surplus release would swallow a later `Load`: from -1, the next one would
    // count as 0.
    count = std::max(count - 1, 0);
}

int Assets::UseCount(const Asset& asset) const {
    const auto found = uses.find(&asset);
    return found == uses.end() ? 0 : found->second;
}

void Assets::FileUnder(std::string_view group, std::string_view key) {
    // A key filed twice is listed twice, and `LoadGroup` then returns and counts it twice.
    groups[std::string(group)].emplace_back(key);
}

std::vector<std::string> Assets::KeysOf(std::string_view group) const {
    const auto found = groups.find(group);
    // Every asset is also filed under its own key.
    return found != groups.end() ? found->second : std::vector{std::string(group)};
}

std::string Assets::PathOf(std::string_view file) {
    return fmt::format("{}/{}", World::Current().Settings().assetFolder, file);
}

const nlohmann::ordered_json& Assets::Document(std::string_view file) {
    return ParseOnce(documents, file);
}

const nlohmann::json& Assets::Index(std::string_view file) {
    return ParseOnce(indexes, file);
}

const nlohmann::json& Assets::IndexEntry(std::string_view file, std::string_view key, std::string_view section) {
    const auto member = [file](const nlohmann::json& object, std::string_view name) -> const nlohmann::json& {
        const auto found = object.find(name);
        if (found == object.end()) throw std::runtime_error(fmt::format("{} has no \"{}\"", PathOf(file), name));
        return *found;
    };
    // With a section, the key is looked up inside that object; without one, at the top of the
    // file.
    return member(section.empty() ? Index(file) : member(Index(file), section), key);
}

}  // namespace engine
