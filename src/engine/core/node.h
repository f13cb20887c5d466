#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/first_failure.h"
#include "engine/core/math.h"
#include "engine/core/node_core.h"

namespace engine {

class Scene;

/// A named place in a scene, with children and components. Its parent owns it; keep a `Ref` to it.
class Node final : public Object {
public:
    /// Outside any tree, held by its maker. Refused with a throw while the world ends.
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    /// Frees its core as `~Object` frees its slot.
    ~Node() override;

    /// A new top-level node of the active scene.
    static Node& Create(std::string_view name);
    Node& AddChild(std::string_view childName);
    /// At the end of the frame.
    void Destroy();
    /// Runs the hooks, leaves the tree and empties every `Ref` now; the memory lasts until the frame ends. A hook that
    /// throws stops none of this: the first exception is thrown on once the node and its subtree are gone, and the
    /// others are written to the console as errors. A node made on its own, outside any tree, stays with whoever
    /// holds it.
    void DestroyNow();

    // Components

    /// Inside a template or scene the creation hook waits for the whole tree; elsewhere it runs at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return added;
    }
    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Every `T` on this node and its descendants, depth first.
    template <class T>
    std::vector<T*> GetAllInTree(bool includeInactive = false) const {
        std::vector<T*> found;
        Gather(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetInTree(bool includeInactive = false) const {
        const std::vector<T*> found = GetAllInTree<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    /// The `T` on the node `levels` above this one, or null.
    template <class T>
    T* GetAbove(int levels) const {
        const Node* above = Ancestor(levels);
        return above ? above->Get<T>() : nullptr;
    }
    const SmallVector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Calls `call` with each running component, and copes with a call that adds to or switches off this node.
    void Notify(const auto& call) {
        for (std::size_t i = 0, count = components.size(); i < count; ++i) {
            if (components[i]->IsActiveAndEnabled()) call(*components[i]);
        }
    }

    // The tree

    /// Null for a top-level node.
    Node* Parent() const;
    Node* Ancestor(int levels) const;
    /// Becomes the last child, keeping its local rotation and scale. Null puts it at the top of the scene it is in.
    /// Does nothing to a node that is being destroyed, and throws for one made outside any tree, which this node's
    /// tree cannot take from whoever holds it.
    void SetParent(Node* newParent, bool keepWorldPosition = true);
    /// Becomes a top-level node of `scene`, at the same place.
    void MoveToScene(Scene& scene);
    /// Becomes a top-level node that no scene load destroys.
    void KeepAcrossScenes();
    Scene& GetScene() const;

    /// Not to be walked while children come or go.
    const SmallVector<std::unique_ptr<Node>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// The direct child of that name: `Child` throws when there is none, `Find` gives null.
    Node& Child(std::string_view childName) const;
    Node* Find(std::string_view childName) const;
    /// Throws for a node in no tree.
    int SiblingIndex() const;
    /// Does nothing to a node that is being destroyed, and throws for one made outside any tree.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(dying ? 0 : Holder().ChildCount() - 1); }

    // Being active

    void SetActive(bool value);
    /// The node's own flag.
    bool IsActive() const { return active; }
    /// It and all its ancestors are active.
    bool IsActiveInTree() const { return activeInTree; }
    /// Names its present life: the handle reads stale once it next stops being active in the tree, as a pooled
    /// object does when it is parked. Taken while it is parked, it reads alive until the next parking, or until the
    /// node's memory is freed. See `LifeRef`.
    Handle<NodeCore> Life() const { return Cores().Life(coreSlot.index); }
    /// The index of its core, for walks that should not touch the rest of the node.
    std::uint32_t CoreIndex() const { return coreSlot.index; }

    // The transform

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees);
    /// Turns it so that its y axis points along a world direction, also below a mirrored parent. Zero is ignored.
    void PointUp(Vec2 direction);
    Affine LocalMatrix() const { return Core().LocalMatrix(); }
    Affine WorldMatrix() const { return Cores().WorldMatrix(coreSlot.index); }
    Vec3& LocalPosition() { return Core().localPosition; }
    const Vec3& LocalPosition() const { return Core().localPosition; }
    Vec3& LocalScale() { return Core().localScale; }
    const Vec3& LocalScale() const { return Core().localScale; }
    /// The point of the parent from which `LocalPosition` counts. Only a canvas's layout moves it.
    Vec2& AnchorPoint() { return Core().anchorPoint; }
    const Vec2& AnchorPoint() const { return Core().anchorPoint; }

private:
    friend class Lifecycle;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    std::unique_ptr<Node> Detach();
    void Relink(Node& newParent, bool keepWorldPosition);
    /// Brings `activeInTree` up to date in this subtree, then runs the hooks.
    void RefreshActive();
    void SpreadActive();
    void RefreshComponents();
    /// Switches this node off and runs its destroy hooks, then those of each child in turn. A hook that throws stops
    /// none of the others.
    void RunEndHooks(FirstFailure& failures);
    /// Ends the lives of this node and of its components and descendants: every `Ref` to them reads empty.
    void EndTreeLives();
    static NodeCores& Cores() { return World::Current().Cores(); }
    NodeCore& Core() const { return Cores().At(coreSlot.index); }
    /// The node whose children hold this one: its parent, or its scene's trunk. Null outside any tree.
    Node* ParentOrTrunk() const;
    /// `ParentOrTrunk`, which throws outside any tree.
    Node& Holder() const;
    /// Refuses while the world ends, whose end would then never destroy the node.
    static Handle<NodeCore> TakeCore(Node& node);
    void SetParentOrTrunk(Node* holder);
    /// Makes this node a scene's trunk, which places nothing.
    void BecomeTrunk() { Core().parent = NodeCore::kTrunk; }
    template <class T>
    void Gather(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children) {
            if (child->active || includeInactive) child->Gather(found, includeInactive);
        }
    }

    float localRotation = 0;
    bool active = true;
    bool activeInTree = true;
    bool dying = false;
    /// With which its core was taken.
    Handle<NodeCore> coreSlot;
    SmallVector<std::unique_ptr<Component>> components;
    SmallVector<std::unique_ptr<Node>> children;

public:
    /// The physics layer of its colliders, 0 to 31.
    int layer = 0;
    std::string name;
    std::string tag;
};

/// A `Ref` that also reads as null once its node stops being active in the tree: once a pooled object is parked, or
/// its node is switched off or destroyed. For code that has called something that may park what it works on. Taken
/// of a node that is not active in the tree, it reads alive until the node next stops being so, or is destroyed.
template <class T>
class LifeRef {
public:
    LifeRef() = default;
    LifeRef(std::nullptr_t) {}
    LifeRef(T& target) : ref(target), life(NodeOf(target).Life()) {}
    LifeRef(T* target) : LifeRef() {
        if (target) *this = LifeRef(*target);
    }

    T* Get() const {
        T* alive = ref.Get();
        return alive && World::Current().Cores().IsAlive(life) ? alive : nullptr;
    }
    operator T*() const { return Get(); }
    T* operator->() const {
        T* alive = Get();
        if (!alive) detail::ThrowEmptyRef();
        return alive;
    }
    bool operator==(const LifeRef& other) const { return ref.Get() == other.ref.Get() && life == other.life; }

private:
    static const Node& NodeOf(const T& target) {
        if constexpr (std::derived_from<T, Node>) {
            return target;
        } else {
            return target.GetNode();
        }
    }

    Ref<T> ref;
    Handle<NodeCore> life;
};

/// While one lives, creation hooks wait; `Finish` runs them in the order in which the components were added.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
    ~BuildScope();
    void Finish();

private:
    bool open = true;
};

}  // namespace engine
