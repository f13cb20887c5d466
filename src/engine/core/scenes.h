#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace engine {

/// Nodes that are loaded and unloaded together.
class Scene : public Object {
public:
    explicit Scene(std::string_view name);

    const std::string& Name() const { return trunk.name; }
    Node& AddRoot(std::string_view name) { return trunk.AddChild(name); }
    /// The top-level nodes, in order.
    const SmallVector<std::unique_ptr<Node>>& Roots() const { return trunk.Children(); }

private:
    friend class Node;
    friend class Scenes;

    /// Destroys every top-level node, also when a hook throws.
    void Clear(FirstFailure& failures);

    Node trunk;
};

enum class LoadSceneMode { Single, Additive };

/// A load that runs over several frames. Its progress reads 1 from the frame in which the new scene stands.
struct SceneLoad {
    float progress = 0;
};

/// Knows every scene by name and by the order of registration, and holds those that are loaded.
class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    Scenes();
    void Register(std::string_view name, Builder build);
    bool Has(std::string_view name) const { return IndexOf(name) >= 0; }

    /// An unknown name or index is logged as an error and gives null. A hook that throws while a single load clears
    /// the old scenes stops neither the clearing nor the building: the load is finished, and then the first
    /// exception is thrown on. A single load from a destroy hook of a node in a scene that it would clear would free
    /// that scene under the node, and throws instead.
    Scene* Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* Load(int index, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<const SceneLoad> LoadAsync(int index, LoadSceneMode mode = LoadSceneMode::Single);
    bool IsLoading() const { return !pending.empty(); }

    /// The scene last loaded singly; before any load, an empty one without a name.
    Scene& Active() const { return *loaded.front(); }
    Scene* Find(std::string_view name) const;
    /// Holds the nodes that survive loads.
    Scene& Persistent() { return persistent; }
    /// The persistent scene, then the loaded ones.
    void ForEach(const std::function<void(Scene&)>& visit);

    void AdvanceLoads();
    /// Destroys every node of every scene; as a load, it throws once it is done.
    void Clear();

private:
    struct Entry {
        std::string name;
        Builder build;
    };
    struct Pending {
        int index;
        LoadSceneMode mode;
        std::shared_ptr<SceneLoad> load;
        int frames = 0;
    };
    int IndexOf(std::string_view name) const;
    bool CheckKnown(std::string_view name) const;
    bool CheckKnown(int index) const;

    std::vector<Entry> entries;
    Scene persistent;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<Pending> pending;
};

inline Scenes& SceneList() {
    return WorldState<Scenes>();
}

}  // namespace engine
