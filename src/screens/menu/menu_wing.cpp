/*
 * Places a wing beside the middle of the screen, and fits its width again in each LateUpdate so
 * that it follows the canvas. The optional child keeps its own size and is scaled evenly instead.
 */
#include "screens/menu/menu_wing.h"

#include <algorithm>

#include "engine/ui/canvas.h"

using namespace engine;

namespace {

/// The share of the screen's width between its middle and a wing.
constexpr float kInnerEdge = 0.19f;
constexpr float kOuterMargin = 10;
constexpr float kGreatestWidth = 378;

}  // namespace

MenuWing& MenuWing::AddTo(Node& screen, float side, float bottom, float height) {
    const Vec2 innerEdge{0.5f + side * kInnerEdge, 0};
    const Vec2 pivot = side < 0 ? anchor::bottomRight : anchor::bottomLeft;
    Node& node = screen.AddChild(side < 0 ? "LeftWing" : "RightWing");
    UiRect& placed = Place(node, {innerEdge, innerEdge, pivot, {0, bottom}, {kGreatestWidth, height}});
    MenuWing& wing = node.Add<MenuWing>();
    wing.rect = placed;
    return wing;
}

void MenuWing::Fit() {
    // A canvas 1000 wide gives 1000 * 0.31 - 10 = 300; at 1280 the result, 386.8, is held to 378.
    rect->size.x = std::min(kGreatestWidth, Canvas::Size().x * (0.5f - kInnerEdge) - kOuterMargin);
    if (!scaled) return;
    const float scale = rect->size.x / scaled->size.x;
    scaled->GetNode().LocalScale() = {scale, scale, 1};
}
