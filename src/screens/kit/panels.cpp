/*
 * Draws the boards, strips, tiles and dialogs that carry a window's content. Most builders pick a
 * picture by surface and return its node, so that the caller can add children to it. Dialog
 * combines them: it stretches the root over the screen, adds the dimmer, then the panel above it,
 * and a plaque if there is a title.
 */
#include "screens/kit/panels.h"

#include <algorithm>

#include "screens/kit/pictures.h"
#include "screens/kit/text.h"

namespace kit {

using namespace engine;

void FillScreen(Node& window) {
    Place(window, Fill());
}

Node& Panel(Node& parent, const Placement& placement, Surface surface) {
    // Indexed by the value of Surface, so the order must match the enum: Surface::Ebony is 1 and
    // picks "ui/panel_ebony". The tables in Plate and Medallion follow the same rule.
    constexpr const char* sprites[] = {"ui/panel_lacquer", "ui/panel_ebony", "ui/panel_paper"};
    return Picture(parent, sprites[static_cast<int>(surface)], placement).GetNode();
}

Node& Plate(Node& parent, const Placement& placement, Surface surface) {
    constexpr const char* sprites[] = {"ui/plate_lacquer", "ui/plate_ebony", "ui/plate_paper"};
    return Picture(parent, sprites[static_cast<int>(surface)], placement).GetNode();
}

Node& Card(Node& parent, const Placement& placement, Surface surface) {
    // Lacquer has no tile of its own and takes the ebony one.
    return Picture(parent, surface == Surface::Paper ? "ui/card_paper" : "ui/card_ebony", placement).GetNode();
}

Node& Slot(Node& parent, const Placement& placement, Surface surface) {
    return Picture(parent, surface == Surface::Paper ? "ui/slot_paper" : "ui/slot_ebony", placement).GetNode();
}

Node& SelectedLook(Node& card) {
    // The negative inset lets the frame stand out 7 units beyond the card on every side.
    Node& frame = Picture(card, "ui/selected", Fill(-7)).GetNode();
    frame.SetActive(false);
    return frame;
}

Node& Medallion(Node& parent, std::string_view icon, const Placement& placement, Surface surface) {
    constexpr const char* sprites[] = {"ui/round_red", "ui/round_ebony", "ui/round_paper"};
    Node& disc = Picture(parent, sprites[static_cast<int>(surface)], placement).GetNode();
    Icon(disc, icon, {.anchorMin = {0.21f, 0.225f}, .anchorMax = {0.79f, 0.805f}});
    return disc;
}

void Clouds(Node& parent, float scale) {
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 edge = side < 0 ? anchor::left : anchor::right;
        const Placement beside{edge, edge, anchor::centre, Vec2(side * 14, -6) * scale, Vec2(90, 34) * scale};
        // A scale of -1 mirrors the picture on the left, so the two clouds are symmetrical.
        Picture(parent, "ui/cloud", beside).GetNode().LocalScale().x = side;
    }
}

Node& Plaque(Node& parent, std::string_view term, const Placement& placement) {
    Node& plaque = AddRect(parent, "Plaque", placement);
    Clouds(plaque);
    Picture(plaque, "ui/plaque");
    Caption(plaque, term, Fill(30, 8, 30, 10), style::title);
    return plaque;
}

Node& Dialog(Node& window, std::string_view titleTerm, Vec2 size, Surface surface) {
    FillScreen(window);
    Dimmer(window);
    // The plaque rises 27 units above the panel's top edge, so lowering the panel by 14 keeps the
    // two together roughly centred.
    Node& panel = Panel(window, Centred({0, -14}, size), surface);
    // A panel 500 wide gets a title of 270. One 920 wide would get 690 and is held to 380, and a
    // narrow one keeps at least 220.
    const float titleWidth = std::clamp(size.x - 230, 220.0f, 380.0f);
    if (!titleTerm.empty()) Plaque(panel, titleTerm, At(anchor::top, {0, 27}, {titleWidth, 68}));
    return panel;
}

}  // namespace kit
