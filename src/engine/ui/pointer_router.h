#pragma once

#include <optional>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/ordered_map.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// Turns what fingers and the mouse do into the pointer events of the nodes beneath them.
class PointerRouter {
public:
    void Route(const std::vector<PointerInput>& inputs);
    /// Clicks the controls whose `Shortcut` keys went down in this frame.
    static void PressShortcuts(const Input& input);

    /// The node that would take a press at this canvas point; null where there is none, or something inert covers it.
    static Node* TargetAt(Vec2 point);

private:
    /// A node during one of its lives: a control that was hidden meanwhile is owed no more events.
    using Target = LifeRef<Node>;
    struct Pointer {
        int id = 0;
        Vec2 position{0};
        Vec2 pressPosition{0};
        Target hovered;
        Target pressed;
        bool dragging = false;
        bool mayClick = true;
    };
    struct Press {
        Vec2 position;
        double time;
        Ref<Node> node;
    };

    /// Whether this is the second half of a double click whose first half has put another control in its way.
    bool IsStray(const Press& press) const;

    static void Hover(Pointer& pointer, Node* target);
    static void Move(Pointer& pointer);
    static void Release(Pointer& pointer);
    static void Send(const Pointer& pointer, const Target& target, PointerEvent::Kind kind);

    OrderedMap<int, Pointer> pointers;
    std::optional<Press> lastPress;
};

}  // namespace engine
