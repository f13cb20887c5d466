/*
 * Builds the controls with which a player picks a value: a slider, a tick box, a card that stays
 * on, and a drop-down list. They start from Bare, draw their parts on or beside the face, and give
 * the control references to the parts that it works with.
 */
#include "screens/kit/choices.h"

#include "screens/kit/gauges.h"
#include "screens/kit/pictures.h"

namespace kit {

using namespace engine;

namespace {

/// As wide as the parent less `margin` on either side, and hung from the parent's height `level` (0 to 1).
Placement Across(float level, Vec2 pivot, float y, float height, float margin) {
    // The width is relative to the parent because the anchors span it, so a margin of 10 becomes
    // -20.
    return {{0, level}, {1, level}, pivot, {0, y}, {-2 * margin, height}};
}

}  // namespace

Slider& DragSlider(Node& parent, std::string_view name, const Placement& placement) {
    constexpr float knobSize = 44;
    Slider& slider = Bare<Slider>(parent, name, placement);
    Node& body = *slider.face;
    // The bar is inset by 44 / 2 - 6 = 16 units and the track by 22. With the knob's centre at an
    // end of the track, its edge meets the edge of the body and the bar still reaches 6 units past
    // its centre.
    slider.fill = Bar(body, Across(0.5f, anchor::centre, 0, 24, knobSize / 2 - 6), palette::jade);
    Node& track = AddRect(body, "Track", Across(0.5f, anchor::centre, 0, knobSize, knobSize / 2));
    Node& handle = AddRect(track, "Handle", Centred({0, 0}, Vec2(knobSize)));
    slider.handle = handle.Get<UiRect>();
    // From here on the face is the knob's picture. This comes last because the bar and track
    // belong under the original face, held in `body`.
    slider.face = Picture(handle, "ui/knob").GetNode();
    return slider;
}

Toggle& CheckBox(Node& parent, std::string_view term, const Placement& placement, const Style& look) {
    constexpr float boxSize = 44;
    Toggle& toggle = Bare<Toggle>(parent, term, placement);
    Node& box = Picture(*toggle.face, "ui/check_box", At(anchor::left, {0, 0}, Vec2(boxSize))).GetNode();
    toggle.onLook = Icon(box, "ui/icons/tick", Centred({3, 3}, Vec2(boxSize))).GetNode();
    Caption(*toggle.face, term, Fill(boxSize + 10, 0, 0, 0), look.Left());
    return toggle;
}

Toggle& CardToggle(Node& parent, std::string_view name, const Placement& placement, Surface surface) {
    Toggle& toggle = Bare<Toggle>(parent, name, placement);
    DressAsCard(toggle, surface);
    toggle.onLook = SelectedLook(*toggle.face);
    return toggle;
}

Dropdown& DropdownList(Node& parent, std::string_view name, const Placement& placement,
                       const std::vector<std::string>& options) {
    constexpr float margin = 10;
    constexpr Vec2 beyondAnyScreen{10000, 10000};

    Dropdown& dropdown = Bare<Dropdown>(parent, name, placement);
    DressAsButton(dropdown, Tone::Ebony);
    dropdown.caption = Value(*dropdown.face, "Chosen", Fill(20, 5, 48, 11), style::button);
    Icon(*dropdown.face, "ui/icons/arrow_down", At(anchor::right, {-18, 3}, Vec2(26)));

    Node& list = AddRect(parent, "List", placement);
    dropdown.list = list;
    // Added before the board, so it lies beneath the rows and does not cover them.
    dropdown.blocker = AddRect(list, "Blocker", Centred({0, 0}, beyondAnyScreen)).Add<Button>();
    const float height = static_cast<float>(options.size()) * kLeastTouchSize + 2 * margin;
    // The board hangs from the bottom edge of the button's area, raised 2 units so that the two
    // overlap.
    Node& board = Plate(list, Across(0, anchor::top, 2, height, 0));
    // The first row starts 9 units below the board's top. As the height includes 20 units of
    // margin, 11 are left under the last row.
    float y = -margin + 1;
    for (const std::string& option : options) {
        Button& row = CardButton(board, option, Across(1, anchor::top, y, kLeastTouchSize, margin));
        Value(*row.face, "Text", Fill(12, 4, 12, 6), style::button).SetText(option);
        dropdown.options.push_back({option, row});
        y -= kLeastTouchSize;
    }
    list.SetActive(false);
    return dropdown;
}

}  // namespace kit
