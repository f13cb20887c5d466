/*
 * Keeps the world's active canvases sorted by draw order, converts between screen pixels and
 * canvas units, and works out rectangles from the canvases down. Enabling and disabling edit one
 * list per world, which LayOutAll walks. Parents are measured before their children, whose stretch
 * and anchor points derive from the parent's area.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/world.h"
#include "engine/ui/layout.h"

namespace engine {

namespace {

struct ActiveCanvases {
    std::vector<Ref<Canvas>> backToFront;
};

Vec2 ScreenSize() {
    return World::Current().ScreenSize();
}

/// A node without a rectangle hands its parent's area on to its children.
void LayOutChildren(const Node& node, const Rect& area) {
    for (const auto& child : node.Children()) {
        if (!child->IsActive()) continue;
        auto* rect = child->Get<UiRect>();
        if (rect) {
            // Anchors are shares of the area: 0 to 1 across 960 units stretches by 960, while
            // equal anchors stretch by 0.
            rect->stretch = (rect->anchorMax - rect->anchorMin) * area.Size();
            child->AnchorPoint() = area.min + rect->anchorMin * area.Size() + rect->pivot * rect->stretch;
        }
        if (child->ChildCount() > 0) LayOutChildren(*child, rect ? rect->Local() : area);
    }
    // Has to follow the loop, since Arrange reads the children's sizes and subtracts the anchor
    // points set there.
    if (const auto* layout = node.Get<Layout>()) layout->Arrange(area);
}

}  // namespace

Vec2i Canvas::LeastScreenSize() {
    // Multiplied before divided, so that a whole number of pixels stays whole.
    const Vec2 forText = kLeastSize * kLeastTextPixels / kLeastTextSize;
    const Vec2 forTouch = kLeastSize * kLeastTouchPixels / kLeastTouchSize;
    // Text needs 746.67 by 560 pixels and touch 660 by 495, so the larger pair, rounded up,
    // decides.
    return Vec2i(glm::ceil(glm::max(forText, forTouch)));
}

float Canvas::Scale() {
    // The tighter axis wins: 1920 by 1080 gives 2 and 1.5, so the scale is 1.5 and the canvas 1280
    // by 720.
    const Vec2 scale = ScreenSize() / kLeastSize;
    return std::min(scale.x, scale.y);
}

Vec2 Canvas::Size() {
    return ScreenSize() / Scale();
}

Vec2 Canvas::FromScreen(Vec2 point) {
    return (point - ScreenSize() * 0.5f) * Vec2(1, -1) / Scale();
}

Vec2 Canvas::ToScreen(Vec2 point) {
    return point * Scale() * Vec2(1, -1) + ScreenSize() * 0.5f;
}

const std::vector<Ref<Canvas>>& Canvas::All() {
    return WorldState<ActiveCanvases>().backToFront;
}

void Canvas::LayOutAll() {
    for (const auto& canvas : All()) LayOutChildren(canvas->GetNode(), Rect::Around(Vec2(0), Size() * 0.5f));
}

void Canvas::OnEnable() {
    auto& canvases = WorldState<ActiveCanvases>().backToFront;
    // Goes in before the first canvas of higher order, so among equals the one enabled last lies
    // in front.
    canvases.emplace(std::ranges::find_if(canvases, [this](const auto& other) { return other->order > order; }), this);
}

void Canvas::OnDisable() {
    std::erase_if(WorldState<ActiveCanvases>().backToFront, [this](const auto& other) { return other == this; });
}

}  // namespace engine
