#include "driver/layout_audit.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "engine/graphics/animator.h"
#include "engine/graphics/pose.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

using namespace engine;

namespace {

constexpr float kTolerance = 0.6f;
constexpr float kPixelTolerance = 0.05f;
/// A nine-sliced picture with insets as deep as this is a frame: a board, a plate or a button.
constexpr float kLeastFrameInset = 16;
/// The share of each inset that the rim takes, from the outer edge in.
constexpr float kRimShare = 1.0f / 3;
/// Lies behind every figure's health bar.
constexpr std::string_view kBarSprite = "marks/bar_back";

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

bool IsWithin(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min + kTolerance) && outer.Contains(inner.max - kTolerance);
}

bool IsBelow(const Node& node, const Node& ancestor) {
    return &node == &ancestor || (node.Parent() && IsBelow(*node.Parent(), ancestor));
}

/// The upright box around a rectangle of a node's own space, in the space of its canvas, or else of the world.
Rect Placed(const Node& node, const Rect& local) {
    const Affine space = node.WorldMatrix();
    const Vec2 half = local.Size() * 0.5f;
    return Rect::Around(space * local.Centre(), glm::abs(space.xAxis) * half.x + glm::abs(space.yAxis) * half.y);
}

Rect LocalArea(const Node& node) {
    const auto* rect = node.Get<UiRect>();
    return rect ? rect->Local() : Rect();
}

/// The letters of a label, in its node's own space; a line's box is higher than its letters.
Rect InkOf(const Label& label) {
    const Rect room = LocalArea(label.GetNode());
    const Vec2 size = label.Measure();
    const Vec2 corner = room.min + (room.Size() - size) * label.style.align;
    const Vec2 leading(0, label.FittedSize() * 0.15f);
    return {corner + leading, corner + size - leading};
}

/// How opaque a label is drawn, with what its own animation does to it.
float ShownAlpha(const Label& label) {
    float alpha = label.color.a;
    if (const auto* animator = label.GetNode().Get<Animator>()) {
        PoseStack poses;
        poses.Push(*animator);
        Affine local = label.GetNode().LocalMatrix();
        poses.Apply(label.GetNode(), local, alpha);
    }
    return alpha;
}

/// A picture or a text, in the order in which they are drawn.
struct Drawn {
    const Drawable* drawable;
    Rect area;
};

/// A frame's outer edge, and the board within its rim.
struct Frame {
    std::size_t order;
    const Node* node;
    Rect outer;
    Rect board;
};

std::optional<Frame> AsFrame(const Image& image, std::size_t order, const Rect& area) {
    if (!image.sprite || image.color.a <= 0) return std::nullopt;
    const Rect& border = image.sprite->border;
    const float shallowest = std::min({border.min.x, border.min.y, border.max.x, border.max.y});
    if (shallowest < kLeastFrameInset) return std::nullopt;
    const float scale = glm::length(image.GetNode().WorldMatrix().yAxis);
    // Insets deeper than the picture is large are squeezed, as the picture is.
    const Vec2 squeeze = glm::min(Vec2(1), area.Size() / ((border.min + border.max) * scale));
    const float rimScale = kRimShare * scale * std::min(squeeze.x, squeeze.y);
    return Frame{order, &image.GetNode(), area, {area.min + border.min * rimScale, area.max - border.max * rimScale}};
}

/// Whether a text sits on a plate that the frame, or what it is the frame of, lays over the rim, as a title astride
/// its edge does.
bool IsOnOwnPlate(const std::vector<Drawn>& drawn, const Frame& frame, std::size_t labelOrder, const Rect& ink) {
    const Node& framed = frame.node->Parent() ? *frame.node->Parent() : *frame.node;
    for (std::size_t order = frame.order + 1; order < labelOrder; ++order) {
        const auto* plate = dynamic_cast<const Image*>(drawn[order].drawable);
        if (plate && plate->color.a >= 0.5f && IsBelow(plate->GetNode(), framed) && IsWithin(ink, drawn[order].area)) {
            return true;
        }
    }
    return false;
}

void AuditRims(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    std::vector<Frame> frames;
    for (std::size_t order = 0; order < drawn.size(); ++order) {
        if (const auto* image = dynamic_cast<const Image*>(drawn[order].drawable)) {
            if (const auto frame = AsFrame(*image, order, drawn[order].area)) frames.push_back(*frame);
            continue;
        }
        const auto& label = static_cast<const Label&>(*drawn[order].drawable);
        const Rect& ink = drawn[order].area;
        const Rect inkWithin{ink.min + kTolerance, ink.max - kTolerance};
        for (const Frame& frame : frames) {
            if (!inkWithin.Overlaps(frame.outer) || IsWithin(ink, frame.board)) continue;
            if (IsOnOwnPlate(drawn, frame, order, ink)) continue;
            faults.push_back(fmt::format("\"{}\" lies on the rim of \"{}\"", label.Text(), frame.node->name));
        }
    }
}

void AuditLabels(const std::vector<Drawn>& drawn, std::vector<std::string>& faults) {
    std::vector<std::pair<const Label*, Rect>> seen;
    for (const auto& [drawable, ink] : drawn) {
        const auto* label = dynamic_cast<const Label*>(drawable);
        if (!label) continue;
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("\"{}\" {}", label->Text(), fault));
        };
        const Node& node = label->GetNode();
        const Rect room = Placed(node, LocalArea(node));
        const float em = label->FittedSize() * glm::length(node.WorldMatrix().yAxis);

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

/// The visible texts and pictures below `root`, in drawing order: labels by their letters, pictures by their area.
void GatherDrawn(const Node& root, std::vector<Drawn>& drawn) {
    for (const Drawable* drawable : root.GetAllInTree<Drawable>()) {
        const Node& node = drawable->GetNode();
        if (!IsVisible(node)) continue;
        if (const auto* label = dynamic_cast<const Label*>(drawable)) {
            if (!label->Text().empty()) drawn.push_back({label, Placed(node, InkOf(*label))});
        } else if (dynamic_cast<const Image*>(drawable) && node.Get<UiRect>()) {
            drawn.push_back({drawable, node.Get<UiRect>()->OnCanvas()});
        }
    }
}

/// The node that the figure holding `node` is sorted by, if it belongs to one.
const Node* FigureOf(const Node& node) {
    if (node.Get<SortingGroup>()) return &node;
    return node.Parent() ? FigureOf(*node.Parent()) : nullptr;
}

/// Whether a text is drawn on a picture that it belongs to, as a level number on its badge is, below `figure`.
bool IsOnOwnPicture(const Node& text, const Rect& ink, const Node& figure) {
    for (const Node* node = text.Parent(); node && node != &figure; node = node->Parent()) {
        const auto* picture = node->Get<Image>();
        if (!picture || picture->color.a < 0.5f) continue;
        const Rect area = Placed(*node, LocalArea(*node));
        if (area.Contains(ink.min) && area.Contains(ink.max)) return true;
    }
    return false;
}

}  // namespace

std::vector<std::string> AuditLayout(const Node& screen, std::span<const Node* const> overlays) {
    Canvas::LayOutAll();
    std::vector<Drawn> drawn;
    GatherDrawn(screen, drawn);
    for (const Node* overlay : overlays) GatherDrawn(*overlay, drawn);
    std::vector<std::string> faults;
    AuditLabels(drawn, faults);
    AuditRims(drawn, faults);
    AuditControls(screen, faults);
    for (const Node* overlay : overlays) AuditControls(*overlay, faults);
    return faults;
}

std::vector<std::string> AuditCover(const Node& overlay, const Node& screen, std::optional<Rect> field) {
    Canvas::LayOutAll();
    std::vector<Drawn> drawn;
    GatherDrawn(overlay, drawn);
    std::vector<std::string> faults;
    const auto covers = [&](const Rect& area) {
        return std::ranges::any_of(drawn, [&](const Drawn& piece) {
            const Rect within{piece.area.min + kTolerance, piece.area.max - kTolerance};
            return within.Overlaps(area);
        });
    };
    for (const Control* control : screen.GetAllInTree<Control>()) {
        const Node& node = control->GetNode();
        if (!node.IsActiveInTree() || !IsVisible(node)) continue;
        if (covers(node.Get<UiRect>()->OnCanvas())) {
            faults.push_back(fmt::format("\"{}\" lies over \"{}\"", overlay.name, node.name));
        }
    }
    if (field && covers(*field)) faults.push_back(fmt::format("\"{}\" lies over the field", overlay.name));
    return faults;
}

std::vector<std::string> AuditFigures(const Node& field) {
    std::vector<std::pair<const Node*, Rect>> bars;
    for (const Image* image : field.GetAllInTree<Image>()) {
        const Node& node = image->GetNode();
        if (image->sprite && image->sprite->key == kBarSprite && image->color.a > 0 && FigureOf(node)) {
            bars.emplace_back(FigureOf(node), Placed(node, LocalArea(node)));
        }
    }
    std::vector<std::string> faults;
    for (const Label* label : field.GetAllInTree<Label>()) {
        const Node* figure = FigureOf(label->GetNode());
        if (!figure || label->Text().empty() || ShownAlpha(*label) <= 0) continue;
        const Rect ink = Placed(label->GetNode(), InkOf(*label));
        // Where figures stand on one another, their badges overlap as they do, and a text on a badge with it; a text
        // that stands free, as a name does, seems to be another's when it lies across that one's bar.
        if (IsOnOwnPicture(label->GetNode(), ink, *figure)) continue;
        const auto across = std::ranges::count_if(
            bars, [&](const auto& bar) { return bar.first != figure && ink.Overlaps(bar.second); });
        if (across > 0) faults.push_back(fmt::format("\"{}\" lies across the bar of another figure", label->Text()));
    }
    return faults;
}
