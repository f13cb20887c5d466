/*
 * Builds the kit's buttons in two steps: Bare makes a touch area with an empty face, and a
 * dressing function draws the look on that face. The order of the pictures matters. The cap goes
 * on first, then the hidden hover and pressed looks, then any icon or caption. ShowUsable depends
 * on this, since it swaps the sprite of the face's first child and keeps the original in a
 * component on the control's node.
 */
#include "screens/kit/buttons.h"

#include <algorithm>

#include "engine/ui/shortcut.h"
#include "screens/kit/pictures.h"

namespace kit {

using namespace engine;

namespace {

/// A button's caption sits on its cap, above the lip.
constexpr float kCapTop = 5;
constexpr float kCapBottom = 11;
constexpr float kCapSide = 14;

constexpr std::string_view kUnusableCap = "ui/button_off";

/// Keeps a button's own cap while it is greyed out.
class UsableLook : public Component {
public:
    // The sprite is recorded here, so this must be constructed while the cap still wears its own
    // look.
    explicit UsableLook(Image& cap) : cap(cap), own(cap.sprite) {}

    void Show(bool usable) {
        cap->sprite = usable ? own : LoadSprite(kUnusableCap);
        isUsable = usable;
    }
    bool IsUsable() const { return isUsable; }

private:
    Ref<Image> cap;
    const Sprite* own;
    bool isUsable = true;
};

void AddStateLooks(Control& control, const std::string& shape) {
    control.hoverLook = Picture(*control.face, shape + "_hover").GetNode();
    control.pressedLook = Picture(*control.face, shape + "_pressed").GetNode();
    control.hoverLook->SetActive(false);
    control.pressedLook->SetActive(false);
}

void DressInTone(Control& control, const std::string& shape, Tone tone) {
    // Indexed by the value of Tone, so the order must match the enum: Tone::Jade is 2 and picks
    // "_jade".
    constexpr const char* suffixes[] = {"_red", "_ebony", "_jade", "_paper"};
    Picture(*control.face, shape + suffixes[static_cast<int>(tone)]);
    // The shape is passed without a suffix, so the tones of one shape share their hover and
    // pressed pictures.
    AddStateLooks(control, shape);
}

}  // namespace

Node& TouchArea(Node& parent, std::string_view name, Placement placement) {
    Vec2 extra(0);
    for (const int axis : {0, 1}) {
        // Where the anchors differ, the length comes from the parent and `size` only adjusts it,
        // so it cannot be compared with the least touch size.
        const bool stretches = placement.anchorMin[axis] != placement.anchorMax[axis];
        if (!stretches) extra[axis] = std::max(0.0f, kLeastTouchSize - placement.size[axis]);
    }
    placement.size += extra;
    // Growth spreads from the pivot, so the position is shifted to keep the centre in place. With
    // the pivot at the left edge and 20 units of extra width, the area moves 10 to the left and
    // gains 10 on either side.
    placement.position += (placement.pivot - anchor::centre) * extra;
    Node& area = AddRect(parent, name, placement);
    // Insetting the face by half the growth on each side gives it back the size and place that the
    // caller asked for.
    AddRect(area, "Face", Fill(extra.x / 2, extra.y / 2, extra.x / 2, extra.y / 2));
    return area;
}

void DressAsButton(Control& control, Tone tone) {
    DressInTone(control, "ui/button", tone);
}

void DressAsRound(Control& control, std::string_view icon, Tone tone) {
    DressInTone(control, "ui/round", tone);
    Icon(*control.face, icon, {.anchorMin = {0.24f, 0.255f}, .anchorMax = {0.76f, 0.775f}});
}

void DressAsCard(Control& control, Surface surface) {
    Card(*control.face, Fill(), surface);
    AddStateLooks(control, "ui/card");
}

Button& TextButton(Node& parent, std::string_view term, const Placement& placement, Tone tone, const Style& look) {
    Button& button = Bare(parent, term, placement);
    DressAsButton(button, tone);
    Caption(*button.face, term, Fill(kCapSide, kCapTop, kCapSide, kCapBottom), look);
    return button;
}

Button& IconTextButton(Node& parent, std::string_view icon, std::string_view term, const Placement& placement,
                       Tone tone, const Style& look) {
    constexpr float iconSize = 36;
    Button& button = Bare(parent, term, placement);
    DressAsButton(button, tone);
    // The lift of (11 - 5) / 2 = 3 units centres the icon on the cap instead of on the whole face,
    // lip included.
    Icon(*button.face, icon, At(anchor::left, {kCapSide + 2, (kCapBottom - kCapTop) / 2}, Vec2(iconSize)));
    Caption(*button.face, term, Fill(kCapSide + iconSize + 4, kCapTop, kCapSide + 4, kCapBottom), look);
    return button;
}

Button& IconButton(Node& parent, std::string_view icon, const Placement& placement, Tone tone) {
    Button& button = Bare(parent, icon, placement);
    DressAsRound(button, icon, tone);
    return button;
}

Button& CloseButton(Node& panel) {
    return PressedByEscape(IconButton(panel, "ui/icons/close", At(anchor::topRight, {16, 20}, Vec2(kLeastTouchSize))));
}

Button& PressedByEscape(Button& button) {
    button.GetNode().Add<Shortcut>(Key::Escape);
    return button;
}

Button& CardButton(Node& parent, std::string_view name, const Placement& placement, Surface surface) {
    Button& button = Bare(parent, name, placement);
    DressAsCard(button, surface);
    return button;
}

void ShowUsable(Control& control, bool usable) {
    auto* look = control.GetNode().Get<UsableLook>();
    // The cap is the first picture that dressing puts on the face.
    if (!look) look = &control.GetNode().Add<UsableLook>(*Ref(control.face->Child(0).Get<Image>()));
    // The component stays on the node after the first call, so greying out twice does not lose the
    // button's own cap.
    look->Show(usable);
}

bool IsShownUsable(const Control& control) {
    const auto* look = control.GetNode().Get<UsableLook>();
    // A control that was never passed to ShowUsable has no such component and counts as usable.
    return !look || look->IsUsable();
}

Label& CaptionOf(const Control& control) {
    return *Ref(control.face->GetInTree<Label>(true));
}

}  // namespace kit
