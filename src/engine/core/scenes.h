#pragma once

#include <functional>
#include <memory>
#include <optional>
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
    /// Whether a top-level node is in the middle of its destruction, from a hook of which this call came.
    bool IsRootDying() const;
    /// Whether a top-level node is left that `Clear` would destroy.
    bool HasRootToClear() const;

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
    /// exception is thrown on. Refused with a throw, before it changes anything: while the world ends; from a hook
    /// of another load, which `LoadAsync` can ask instead; and, for a single load, from a destroy hook of a
    /// top-level node of a scene that it would clear, which would free that scene under the node.
    Scene* Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene* Load(int index, LoadSceneMode mode = LoadSceneMode::Single);
    /// Begins in the next `AdvanceLoads`, which loads as `Load` does once its frames are over. Refused with a throw
    /// while the world ends.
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
    /// For the world's end, which refuses loads and new nodes: destroys every node of every scene, also those that
    /// the hooks move into a scene already cleared, and then throws as a load does.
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
    /// Throws when the load of this scene is refused, as `Load` says.
    void CheckCanLoad(const std::string& name, LoadSceneMode mode) const;
    /// Whether a scene of those that a single load clears, or the persistent one too, still holds a node to clear.
    bool HoldsNodes(bool persistentToo) const;
    bool CheckKnown(std::string_view name) const;
    bool CheckKnown(int index) const;

    std::vector<Entry> entries;
    Scene persistent;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<Pending> pending;
    /// The scene that `Load` is loading, if it is.
    std::optional<std::string> loading;
};

inline Scenes& SceneList() {
    return WorldState<Scenes>();
}

}  // namespace engine
