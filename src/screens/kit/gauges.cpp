/*
 * Builds bars and number counters. Gauge turns the trough that Bar made into a slider, reaching it
 * as the parent of the filling, while the money and kill counters differ only in icon and colour.
 */
#include "screens/kit/gauges.h"

#include "engine/ui/canvas.h"
#include "screens/kit/panels.h"
#include "screens/kit/pictures.h"
#include "screens/kit/text.h"

namespace kit {

using namespace engine;

Image& Bar(Node& parent, const Placement& placement, Color colour) {
    Node& trough = Picture(parent, "ui/bar_back", placement).GetNode();
    return Picture(trough, "ui/bar_fill", Fill(3), colour);
}

Slider& Gauge(Node& parent, const Placement& placement, Color colour) {
    Image& fill = Bar(parent, placement, colour);
    Node& trough = *fill.GetNode().Parent();
    // The group covers the trough and its filling, so pointer input passes through to whatever
    // lies behind.
    trough.Add<CanvasGroup>().blocksPointer = false;
    Slider& gauge = trough.Add<Slider>();
    gauge.fill = fill;
    return gauge;
}

Label& Counter(Node& parent, std::string_view icon, const Placement& placement, Color colour) {
    Node& counter = AddRect(parent, "Counter", placement);
    // The plate starts 16 units in, so the icon juts out past its left end. The number starts at
    // 48, where the icon's width ends.
    Plate(counter, Fill(16, 0, 0, 0));
    Icon(counter, icon, At(anchor::left, {0, 1}, Vec2(48)));
    return Value(counter, "Count", Fill(48, 4, 12, 6), style::number.Coloured(colour));
}

Label& MoneyCounter(Node& parent, const Placement& placement) {
    return Counter(parent, "ui/icons/coin", placement, palette::gold);
}

Label& KillCounter(Node& parent, const Placement& placement) {
    return Counter(parent, "ui/icons/skull", placement, palette::white);
}

}  // namespace kit
