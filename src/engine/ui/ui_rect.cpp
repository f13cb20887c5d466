/*
 * Gives nodes their rectangles, and measures the upright box around one after the node's
 * transforms.
 */
#include "engine/ui/ui_rect.h"

#include <glm/common.hpp>

namespace engine {

Rect UiRect::OnCanvas() const {
    const Affine space = GetNode().WorldMatrix();
    const Vec2 half = Local().Size() * 0.5f;
    // Summing the absolute axes keeps a turned rectangle covered: half extents (2, 1) turned by 90
    // degrees give (1, 2).
    return Rect::Around(space * Local().Centre(), glm::abs(space.xAxis) * half.x + glm::abs(space.yAxis) * half.y);
}

UiRect& Place(Node& node, const Placement& placement) {
    // An existing rectangle is reused; `stretch` is left to the layout.
    auto& rect = node.GetOrAdd<UiRect>();
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.pivot = placement.pivot;
    rect.size = placement.size;
    node.LocalPosition() = {placement.position, 0};
    return rect;
}

Node& AddRect(Node& parent, std::string_view name, const Placement& placement) {
    return Place(parent.AddChild(name), placement).GetNode();
}

}  // namespace engine
