#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/shortcut.h"

namespace engine {

namespace {

using Kind = PointerEvent::Kind;

/// Canvas units that a pressed pointer moves before it drags.
constexpr float kDragThreshold = 4;
/// Two presses this close, in real seconds and in canvas units, are one double click.
constexpr double kDoubleClickSeconds = 0.35;
constexpr float kDoubleClickReach = 12;

bool TakesPresses(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->IsActiveAndEnabled() && component->Overrides(Component::kPointer);
    });
}

/// The frontmost node of this tree that stops a pointer at `point`, which is given in the space of the node's parent.
Node* Hit(Node& node, Vec2 point) {
    if (!node.IsActive()) return nullptr;
    if (const auto* group = node.Get<CanvasGroup>(); group && !group->blocksPointer) return nullptr;
    const Vec2 local = node.LocalMatrix().Inverse(point);
    for (int i = node.ChildCount(); i-- > 0;) {
        if (Node* hit = Hit(node.Child(i), local)) return hit;
    }
    const auto* rect = node.Get<UiRect>();
    if (!rect || !rect->Local().Contains(local)) return nullptr;
    const auto* image = node.Get<Image>();
    return TakesPresses(node) || (image && image->IsEnabled() && image->raycastTarget) ? &node : nullptr;
}

/// Hands the event to the node's components. A click goes to the youngest first: what was hooked onto a button, such
/// as its sound, must hear it before the button's own action destroys the window.
void Deliver(Node& node, const PointerEvent& event) {
    for (std::size_t i = 0, count = node.Components().size(); i < count; ++i) {
        Component& component = *node.Components()[event.kind == Kind::Click ? count - 1 - i : i];
        if (component.IsAlive() && component.IsEnabled()) component.OnPointer(event);
    }
}

Vec2 MiddleOf(const Node& node) {
    const auto* rect = node.Get<UiRect>();
    return rect ? rect->OnCanvas().Centre() : Vec2(node.Position());
}

/// The frontmost node of this tree whose shortcut's key went down and whose control a tap would reach.
Node* PressedByKey(Node& node, const Input& input) {
    if (!node.IsActive()) return nullptr;
    for (int i = node.ChildCount(); i-- > 0;) {
        if (Node* pressed = PressedByKey(node.Child(i), input)) return pressed;
    }
    const auto* shortcut = node.Get<Shortcut>();
    const bool pressed = shortcut && shortcut->IsEnabled() && input.KeyWentDown(shortcut->key);
    return pressed && PointerRouter::TargetAt(MiddleOf(node)) == &node ? &node : nullptr;
}

bool SomeKeyWentDown(const Input& input) {
    for (int key = 0; key <= static_cast<int>(Key::Other); ++key) {
        if (input.KeyWentDown(static_cast<Key>(key))) return true;
    }
    return false;
}

}  // namespace

Node* PointerRouter::TargetAt(Vec2 point) {
    const auto& canvases = Canvas::All();
    Node* node = nullptr;
    for (std::size_t i = canvases.size(); i-- > 0 && !node;) node = Hit(canvases[i]->GetNode(), point);
    while (node && !TakesPresses(*node)) node = node->Parent();
    return node;
}

void PointerRouter::Route(const std::vector<PointerInput>& inputs) {
    using Action = PointerInput::Action;
    for (const PointerInput& input : inputs) {
        Pointer& pointer = pointers[input.pointer];
        pointer.id = input.pointer;
        if (input.action == Action::Leave) {
            Hover(pointer, nullptr);
            if (!pointer.pressed.Get()) pointers.erase(input.pointer);
            continue;
        }
        // An earlier event of this frame may have opened a window.
        if (input.action != Action::Move) Canvas::LayOutAll();
        const Vec2 position = Canvas::FromScreen(input.position);
        const bool moved = std::exchange(pointer.position, position) != position;
        Hover(pointer, TargetAt(position));
        if (moved) Move(pointer);
        if (input.action == Action::Move) continue;

        // A second press of one pointer ends the first, whose release was lost, without a click.
        const Target pressed = pointer.pressed;
        Release(pointer);
        if (input.action == Action::Down) {
            pointer.pressed = pointer.hovered;
            pointer.pressPosition = position;
            const Press press{position, Time().unscaledNow, pointer.hovered.Get()};
            pointer.mayClick = !IsStray(press);
            lastPress = press;
            Send(pointer, pointer.pressed, Kind::Down);
        } else if (pointer.mayClick && pressed.Get() == pointer.hovered.Get()) {
            Send(pointer, pressed, Kind::Click);
        }
    }
}

bool PointerRouter::IsStray(const Press& press) const {
    return lastPress && lastPress->node.Get() != press.node.Get() &&
           press.time - lastPress->time < kDoubleClickSeconds &&
           glm::distance(press.position, lastPress->position) < kDoubleClickReach;
}

void PointerRouter::Hover(Pointer& pointer, Node* target) {
    if (pointer.hovered.Get() == target) return;
    Send(pointer, std::exchange(pointer.hovered, target), Kind::Exit);
    Send(pointer, pointer.hovered, Kind::Enter);
}

void PointerRouter::Move(Pointer& pointer) {
    if (!pointer.pressed.Get()) return;
    if (!pointer.dragging && glm::distance(pointer.position, pointer.pressPosition) > kDragThreshold) {
        pointer.dragging = true;
        Send(pointer, pointer.pressed, Kind::BeginDrag);
    }
    if (pointer.dragging) Send(pointer, pointer.pressed, Kind::Drag);
}

void PointerRouter::Release(Pointer& pointer) {
    const Target pressed = std::exchange(pointer.pressed, nullptr);
    Send(pointer, pressed, Kind::Up);
    if (std::exchange(pointer.dragging, false)) Send(pointer, pressed, Kind::EndDrag);
}

void PointerRouter::PressShortcuts(const Input& input) {
    if (!SomeKeyWentDown(input)) return;
    Canvas::LayOutAll();
    const auto& canvases = Canvas::All();
    for (std::size_t i = canvases.size(); i-- > 0;) {
        if (Node* pressed = PressedByKey(canvases[i]->GetNode(), input)) {
            Deliver(*pressed, {Kind::Click, PointerInput::kKeyboard, MiddleOf(*pressed)});
            return;
        }
    }
}

void PointerRouter::Send(const Pointer& pointer, const Target& target, Kind kind) {
    if (Node* node = target.Get()) Deliver(*node, {kind, pointer.id, pointer.position});
}

}  // namespace engine
