#include "engine/core/scenes.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/console.h"

namespace engine {

namespace {
/// Building a scene takes a moment; these frames before it let the loading screen appear and its bar move.
constexpr int kLoadFrames = 5;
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

Scene* Scenes::Load(int index, LoadSceneMode mode) {
    if (!CheckKnown(index)) return nullptr;
    const Entry entry = entries[static_cast<std::size_t>(index)];
    FirstFailure failures;
    if (mode == LoadSceneMode::Single) {
        // Last to first, so that whatever the hooks put into the active scene goes too.
        for (std::size_t i = loaded.size(); i-- > 0;) loaded[i]->Clear(failures);
        // What is left is dying in a call further up, from a destroy hook of which this load came: its scene has to
        // stand until that call is done.
        if (std::ranges::any_of(loaded, [](const auto& old) { return !old->Roots().empty(); })) {
            throw std::logic_error("a load cannot clear a scene from a destroy hook of one of its nodes");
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
    for (const auto& scene : loaded) scene->Clear(failures);
    persistent.Clear(failures);
    failures.ThrowIfAny();
}

}  // namespace engine
