#include "engine/core/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/lifecycle.h"
#include "engine/core/scenes.h"

namespace engine {

Node::Node() : coreSlot(TakeCore(*this)) {}

Handle<NodeCore> Node::TakeCore(Node& node) {
    World& world = World::Current();
    if (world.IsEnding()) throw std::logic_error("no node can be made while the world ends");
    return world.Cores().Take(node);
}

Node::~Node() {
    if (World* world = World::IfAny()) world->Cores().GiveOrReport(coreSlot);
}

Node& Node::Create(std::string_view name) {
    return SceneList().Active().AddRoot(name);
}

Node& Node::AddChild(std::string_view childName) {
    Node& child = *children.emplace_back(std::make_unique<Node>());
    child.name = childName;
    child.SetParentOrTrunk(this);
    child.activeInTree = activeInTree;
    return child;
}

void Node::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    component->owner = this;
    component->hooks = hooks;
    WorldState<Lifecycle>().Added(*components.emplace_back(std::move(component)));
}

void Node::Destroy() {
    WorldState<Lifecycle>().DestroyLater(*this);
}

void Node::DestroyNow() {
    if (dying) return;
    dying = true;
    FirstFailure failures;
    RunEndHooks(failures);
    EndTreeLives();
    // One that was made on its own, outside any tree, stays with whoever holds it.
    if (ParentOrTrunk()) WorldState<Lifecycle>().Bury(Detach());
    failures.ThrowIfAny();
}

void Node::RunEndHooks(FirstFailure& failures) {
    // Only this node goes out now: its descendants stay as they are until their turn, so that a hook here that takes
    // one of them out of the tree saves it whole, still active and sounding.
    if (std::exchange(activeInTree, false)) Cores().EndLife(coreSlot.index);
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        failures.Run([&] { components[i]->Refresh(); });
    }
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->created) failures.Run([&] { components[i]->OnDestroy(); });
    }
    // A hook may take any node out of this tree, which saves it, so the children are looked over afresh each time.
    for (auto next = children.begin(); next != children.end();) {
        if (std::exchange((*next)->dying, true)) {
            ++next;
            continue;
        }
        (*next)->RunEndHooks(failures);
        next = children.begin();
    }
}

void Node::EndTreeLives() {
    EndLife();
    for (const auto& component : components) component->EndLife();
    for (const auto& child : children) child->EndTreeLives();
}

Node* Node::ParentOrTrunk() const {
    const std::uint32_t above = Core().parent;
    if (above == NodeCore::kNone || above == NodeCore::kTrunk) return nullptr;
    return &Cores().Owner(above & ~NodeCore::kTrunkMark);
}

void Node::SetParentOrTrunk(Node* holder) {
    std::uint32_t& above = Core().parent;
    if (!holder) {
        above = NodeCore::kNone;
    } else {
        above = holder->coreSlot.index | (holder->Core().parent == NodeCore::kTrunk ? NodeCore::kTrunkMark : 0);
    }
}

Node* Node::Parent() const {
    Node* holder = ParentOrTrunk();
    // Also null below a node that has left every tree, such as one destroyed in this frame.
    return holder && holder->ParentOrTrunk() ? holder : nullptr;
}

Node* Node::Ancestor(int levels) const {
    Node* node = Parent();
    while (node && --levels > 0) node = node->Parent();
    return node;
}

Node& Node::Holder() const {
    if (Node* holder = ParentOrTrunk()) return *holder;
    throw std::logic_error("\"" + name + "\" is in no tree: it was made on its own, outside any, or destroyed");
}

std::unique_ptr<Node> Node::Detach() {
    Node& holder = Holder();
    const auto place = holder.children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    holder.children.erase(place);
    SetParentOrTrunk(nullptr);
    return self;
}

void Node::Relink(Node& newParent, bool keepWorldPosition) {
    if (dying) return;
    for (const Node* above = &newParent; above; above = above->ParentOrTrunk()) {
        if (above == this) throw std::logic_error("\"" + name + "\" cannot become its own descendant");
    }
    const Vec3 position = Position();
    std::unique_ptr<Node> self = Detach();
    SetParentOrTrunk(&newParent);
    newParent.children.push_back(std::move(self));
    if (keepWorldPosition) SetPosition(position);
    RefreshActive();
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
    if (!dying) Relink(newParent ? *newParent : GetScene().trunk, keepWorldPosition);
}

void Node::MoveToScene(Scene& scene) {
    Relink(scene.trunk, true);
}

void Node::KeepAcrossScenes() {
    MoveToScene(SceneList().Persistent());
}

Scene& Node::GetScene() const {
    const Node* top = this;
    while (const Node* above = top->ParentOrTrunk()) top = above;
    Scene* found = nullptr;
    SceneList().ForEach([&found, top](Scene& scene) {
        if (&scene.trunk == top) found = &scene;
    });
    if (!found) throw std::logic_error("\"" + name + "\" is in no scene: it was made outside any tree, or destroyed");
    return *found;
}

Node* Node::Find(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

Node& Node::Child(std::string_view childName) const {
    if (Node* child = Find(childName)) return *child;
    throw std::out_of_range("\"" + name + "\" has no child \"" + std::string(childName) + "\"");
}

int Node::SiblingIndex() const {
    const auto& siblings = Holder().children;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    // As a change of parent, a change of place does nothing to a node that is being destroyed.
    if (dying) return;
    Node& holder = Holder();
    const auto first = holder.children.begin();
    const auto from = first + SiblingIndex();
    const auto to = first + std::clamp(index, 0, holder.ChildCount() - 1);
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    RefreshActive();
}

void Node::RefreshActive() {
    SpreadActive();
    // Also when nothing has changed here: an ancestor's hook may be hiding or moving this node before its own turn.
    RefreshComponents();
}

void Node::SpreadActive() {
    const Node* holder = ParentOrTrunk();
    const bool now = active && !dying && holder && holder->activeInTree;
    if (now == activeInTree) return;
    activeInTree = now;
    if (!now) Cores().EndLife(coreSlot.index);
    for (const auto& child : children) child->SpreadActive();
}

void Node::RefreshComponents() {
    // NOLINTNEXTLINE(modernize-loop-convert): a hook may add components.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
    for (std::size_t i = 0; i < children.size();) {
        Node* child = children[i].get();
        if (child->active) child->RefreshComponents();
        // If a hook has moved the children about, start over: refreshing twice does nothing.
        i = i < children.size() && children[i].get() == child ? i + 1 : 0;
    }
}

Vec3 Node::Position() const {
    const NodeCores& cores = Cores();
    const NodeCore* core = &cores.At(coreSlot.index);
    Vec2 point = core->anchorPoint + Vec2(core->localPosition);
    float depth = core->localPosition.z;
    while (core->parent < NodeCore::kTrunkMark) {
        core = &cores.At(core->parent);
        point = core->LocalMatrix() * point;
        depth += core->localPosition.z;
    }
    return {point, depth};
}

void Node::SetPosition(Vec3 position) {
    Vec2 inParent(position);
    // Counted from the parent whose matrix applies to this node, as `Position` does.
    if (const std::uint32_t parentCore = Core().parent; parentCore < NodeCore::kTrunkMark) {
        const Node* above = &Cores().Owner(parentCore);
        position.z -= above->Position().z;
        inParent = above->WorldMatrix().Inverse(position);
    }
    NodeCore& core = Core();
    core.localPosition = {inParent - core.anchorPoint, position.z};
}

void Node::SetLocalRotation(float degrees) {
    localRotation = degrees;
    Core().cosSin = Rotated({1, 0}, degrees);
}

void Node::PointUp(Vec2 direction) {
    Affine space = Parent() ? Parent()->WorldMatrix() : Affine();
    space.origin = Vec2(0);
    const Vec2 local = space.Inverse(direction);
    if (local != Vec2(0)) SetLocalRotation(std::atan2(-local.x, local.y) / kRadiansPerDegree);
}

}  // namespace engine
