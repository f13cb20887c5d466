#include "driver/layout_audit.h"

#include <optional>

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

using namespace engine;

namespace {

constexpr float kTolerance = 0.6f;
constexpr float kPixelTolerance = 0.05f;

/// Whether a window of this size can be made, so that the pixel minimums must hold.
bool HoldsPixelMinimums() {
    const Vec2i screen = World::Current().ScreenSize();
    const Vec2i least = Canvas::LeastScreenSize();
    return screen.x >= least.x && screen.y >= least.y;
}

/// A fault where a size, given in canvas units, is below the least in units, or on the screen below the least pixels.
std::optional<std::string> Undersized(float units, float leastUnits, float leastPixels) {
    if (units < leastUnits - kTolerance) return fmt::format("{:.1f} units, under {}", units, leastUnits);
    const float pixels = units * Canvas::Scale();
    if (HoldsPixelMinimums() && pixels < leastPixels - kPixelTolerance) {
        return fmt::format("{:.1f} px, under {}", pixels, leastPixels);
    }
    return std::nullopt;
}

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
        if (const auto small = Undersized(em, Canvas::kLeastTextSize, Canvas::kLeastTextPixels)) {
            report(fmt::format("is too small: {}", *small));
        }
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
        const float narrowest = std::min(area.Size().x, area.Size().y);
        if (const auto small = Undersized(narrowest, Canvas::kLeastTouchSize, Canvas::kLeastTouchPixels)) {
            faults.push_back(fmt::format("the touch area of \"{}\" is too small: {}", node.name, *small));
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
