#include "engine/core/scenes.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/console.h"

namespace engine {

namespace {
/// Building a scene takes a moment; these frames before it let the loading screen appear and its bar move.
constexpr int kLoadFrames = 5;

/// Names the scene that is loading, for as long as it lives.
class LoadingMark {
public:
    LoadingMark(std::optional<std::string>& loading, const std::string& name) : loading(&loading) { loading = name; }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;
    ~LoadingMark() { loading->reset(); }

private:
    std::optional<std::string>* loading;
};
}  // namespace

Scene::Scene(std::string_view name) {
    trunk.name = name;
    trunk.BecomeTrunk();
}

void Scene::Clear(FirstFailure& failures) {
    const auto& roots = trunk.Children();
    for (auto root = roots.begin(); root != roots.end();) {
        // One that is dying already is being destroyed by a call further up, which takes it out when its hooks are
        // done: waiting for that here would never end.
        if ((*root)->dying) {
            ++root;
            continue;
        }
        Node& next = **root;
        failures.Run([&next] { next.DestroyNow(); });
        // Its hooks may have put other nodes into the scene, or taken them out.
        root = roots.begin();
    }
}

bool Scene::IsRootDying() const {
    return std::ranges::any_of(trunk.Children(), [](const auto& root) { return root->dying; });
}

bool Scene::HasRootToClear() const {
    return !std::ranges::all_of(trunk.Children(), [](const auto& root) { return root->dying; });
}

Scenes::Scenes() : persistent("Persistent") {
    loaded.push_back(std::make_unique<Scene>(""));
}

void Scenes::Register(std::string_view name, Builder build) {
    entries.push_back({std::string(name), std::move(build)});
}

int Scenes::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool Scenes::CheckKnown(std::string_view name) const {
    if (!Has(name)) console::Error(fmt::format("There is no scene named \"{}\"", name));
    return Has(name);
}

bool Scenes::CheckKnown(int index) const {
    const bool known = index >= 0 && index < std::ssize(entries);
    if (!known) console::Error(fmt::format("There is no scene with the index {}", index));
    return known;
}

Scene* Scenes::Load(std::string_view name, LoadSceneMode mode) {
    return CheckKnown(name) ? Load(IndexOf(name), mode) : nullptr;
}

void Scenes::CheckCanLoad(const std::string& name, LoadSceneMode mode) const {
    const auto refuse = [&name](std::string_view why) {
        throw std::logic_error(fmt::format("\"{}\" was not loaded: {}", name, why));
    };
    if (World::Current().IsEnding()) refuse("no scene is loaded while the world ends");
    // Its hooks would otherwise grow or free the list of scenes that it is clearing, or the scene that it builds.
    if (loading)
        refuse(fmt::format("\"{}\" was loading, and a load does not start inside another: LoadAsync can ask for it",
                           *loading));
    // The top-level node has to stand, with its scene, until the call that destroys it is done.
    if (mode == LoadSceneMode::Single &&
        std::ranges::any_of(loaded, [](const auto& old) { return old->IsRootDying(); })) {
        refuse("a single load does not clear a scene from a destroy hook of one of its top-level nodes");
    }
}

bool Scenes::HoldsNodes(bool persistentToo) const {
    return std::ranges::any_of(loaded, [](const auto& scene) { return scene->HasRootToClear(); }) ||
           (persistentToo && persistent.HasRootToClear());
}

Scene* Scenes::Load(int index, LoadSceneMode mode) {
    if (!CheckKnown(index)) return nullptr;
    const Entry entry = entries[static_cast<std::size_t>(index)];
    CheckCanLoad(entry.name, mode);
    const LoadingMark mark(loading, entry.name);
    FirstFailure failures;
    if (mode == LoadSceneMode::Single) {
        // Last to first, so that whatever the hooks put into the active scene goes too; and again, for what they
        // moved into a scene already cleared.
        while (HoldsNodes(false)) {
            for (std::size_t i = loaded.size(); i-- > 0;) loaded[i]->Clear(failures);
        }
        loaded.clear();
    }
    Scene& scene = *loaded.emplace_back(std::make_unique<Scene>(entry.name));
    failures.Run([&entry, &scene] {
        BuildScope scope;
        entry.build(scene);
        scope.Finish();
    });
    failures.ThrowIfAny();
    return &scene;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
    return CheckKnown(name) ? LoadAsync(IndexOf(name), mode) : nullptr;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(int index, LoadSceneMode mode) {
    if (!CheckKnown(index)) return nullptr;
    if (World::Current().IsEnding()) {
        throw std::logic_error(fmt::format("\"{}\" was not loaded: no scene is loaded while the world ends",
                                           entries[static_cast<std::size_t>(index)].name));
    }
    pending.push_back({index, mode, std::make_shared<SceneLoad>()});
    return pending.back().load;
}

void Scenes::AdvanceLoads() {
    if (pending.empty()) return;
    Pending& next = pending.front();
    next.load->progress = static_cast<float>(++next.frames) / kLoadFrames;
    if (next.frames < kLoadFrames) return;
    const Pending due = std::move(next);
    pending.erase(pending.begin());
    Load(due.index, due.mode);
}

Scene* Scenes::Find(std::string_view name) const {
    for (const auto& scene : loaded) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

void Scenes::ForEach(const std::function<void(Scene&)>& visit) {
    visit(persistent);
    for (const auto& scene : loaded) visit(*scene);
}

void Scenes::Clear() {
    FirstFailure failures;
    // Again, for what the hooks moved into a scene already cleared. Nothing new comes in while the world ends.
    while (HoldsNodes(true)) {
        for (const auto& scene : loaded) scene->Clear(failures);
        persistent.Clear(failures);
    }
    failures.ThrowIfAny();
}

}  // namespace engine
