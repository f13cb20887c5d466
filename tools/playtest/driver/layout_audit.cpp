#include "driver/layout_audit.h"

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

using namespace engine;

namespace {

constexpr float kLeastTextSize = 18;
constexpr float kLeastTouchSize = 64;
constexpr float kTolerance = 0.6f;

bool IsVisible(const Node& node) {
    const auto* group = node.Get<CanvasGroup>();
    return !(group && group->alpha <= 0) && (!node.Parent() || IsVisible(*node.Parent()));
}

bool IsOnScreen(const Rect& area) {
    const Rect screen = Rect::Around(Vec2(0), Canvas::Size() * 0.5f + kTolerance);
    return screen.Contains(area.min) && screen.Contains(area.max);
}

void AuditLabels(const Node& screen, std::vector<std::string>& faults) {
    std::vector<std::pair<const Label*, Rect>> seen;
    for (const Label* label : screen.GetAllInTree<Label>()) {
        const Node& node = label->GetNode();
        if (label->Text().empty() || !IsVisible(node)) continue;
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("\"{}\" {}", label->Text(), fault));
        };
        const float scale = glm::length(node.WorldMatrix().yAxis);
        const Rect room = node.Get<UiRect>()->OnCanvas();
        const Vec2 size = label->Measure() * scale;
        const Vec2 corner = room.min + (room.Size() - size) * label->style.align;
        const float em = label->FittedSize() * scale;
        // A line's box is higher than its letters.
        const Vec2 leading(0, em * 0.15f);
        const Rect ink{corner + leading, corner + size - leading};

        if (ink.Size().x > room.Size().x + kTolerance || ink.Size().y > room.Size().y + kTolerance)
            report("does not fit");
        if (em < kLeastTextSize - kTolerance) report("is too small");
        if (!IsOnScreen(ink)) report("is off the screen");
        for (const auto& [other, otherInk] : seen) {
            if (ink.Overlaps(otherInk)) report(fmt::format("overlaps \"{}\"", other->Text()));
        }
        seen.emplace_back(label, ink);
    }
}

void AuditControls(const Node& screen, std::vector<std::string>& faults) {
    for (const Control* control : screen.GetAllInTree<Control>()) {
        const auto* slider = dynamic_cast<const Slider*>(control);
        if (slider && !slider->handle) continue;
        const Node& node = control->GetNode();
        const Rect area = node.Get<UiRect>()->OnCanvas();
        if (std::min(area.Size().x, area.Size().y) < kLeastTouchSize - kTolerance) {
            faults.push_back(fmt::format("the touch area of \"{}\" is too small", node.name));
        }
        if (!IsOnScreen(area)) faults.push_back(fmt::format("\"{}\" is off the screen", node.name));
    }
}

}  // namespace

std::vector<std::string> AuditLayout(const Node& screen) {
    Canvas::LayOutAll();
    std::vector<std::string> faults;
    AuditLabels(screen, faults);
    AuditControls(screen, faults);
    return faults;
}
