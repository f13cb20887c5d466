/*
 * Supplies the strips, the two attention clips and the seconds format used by the battle displays.
 * The strips return their node so that the caller can add gauges and text on top.
 */
#include "screens/hud/hud_parts.h"

#include <fmt/core.h>

#include "engine/graphics/animator.h"
#include "screens/kit/kit.h"

namespace hud {

using namespace engine;

namespace {

/// Hides its node on screens so narrow that the node would run into its neighbours.
class WideScreenOrnament : public Component {
public:
    explicit WideScreenOrnament(Node& shown) : ornament(shown) {}

    void LateUpdate() override {
        constexpr float leastWidth = 1180;
        // Checked every frame, so the ornament follows a change of screen size.
        ornament->SetActive(Canvas::Size().x >= leastWidth);
    }

private:
    Ref<Node> ornament;
};

const AnimationSet& Motions() {
    // Key times are shares of the length: PopIn peaks at 1.35 times the size after 0.1 s, and
    // Throb is faintest after 0.4 s.
    static const AnimationSet motions{
        {"Throb", 0.8f, true, {{"", Channel::Alpha, {{0, 1}, {0.5f, 0.4f}, {1, 1}}}}},
        {"PopIn", 0.25f, false, {{"", Channel::Scale, {{0, 1}, {0.4f, 1.35f}, {1, 1}}}}},
    };
    return motions;
}

}  // namespace

Node& MedallionStrip(Node& parent, std::string_view icon, const Placement& placement) {
    Node& strip = kit::Plate(parent, placement);
    kit::Medallion(strip, icon, At(anchor::left, {-26, 0}, Vec2(56)));
    return strip;
}

Node& GoalStrip(Node& parent, std::string_view icon) {
    // Spans 44% of the parent's width less 162 units: about 357 on a screen 1180 wide.
    Node& strip = AddRect(parent, "Goal", {{0.28f, 1}, {0.72f, 1}, anchor::top, {0, -9}, {-162, 52}});
    Node& clouds = AddRect(strip, "Clouds", Fill(-26, 0, 0, 0));
    kit::Clouds(clouds, 0.9f);
    // The component sits on the strip, not on the clouds, so hiding them leaves its own node
    // active to show them again.
    strip.Add<WideScreenOrnament>(clouds);
    kit::Plate(strip, Fill(), kit::Surface::Lacquer);
    kit::Medallion(strip, icon, At(anchor::left, {-32, 0}, Vec2(62)), kit::Surface::Paper);
    return strip;
}

void Throb(Node& node) {
    node.Add<Animator>(Motions(), "Throb");
}

void PopIn(Node& node) {
    node.Add<Animator>(Motions(), "PopIn");
}

void ShowSeconds(Label& label, float seconds) {
    label.SetText(fmt::format("{:.1f}", seconds));
}

}  // namespace hud
