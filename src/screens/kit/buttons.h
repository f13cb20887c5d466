#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "screens/kit/panels.h"
#include "screens/kit/text.h"

namespace kit {

/// The least width and height of a touch area, in canvas units. A smaller control keeps its look and takes more room.
inline constexpr float kLeastTouchSize = engine::Canvas::kLeastTouchSize;

/// Red is for the one main action of a screen. Paper is for a control on paper that should weigh little, such as
/// one that ends something for good.
enum class Tone { Red, Ebony, Jade, Paper };

/// A node for a control, grown to the least touch size, with a child "Face" that has exactly the given placement.
engine::Node& TouchArea(engine::Node& parent, std::string_view name, engine::Placement placement);

/// A control of any kind with an empty face, for a look of its own.
template <std::derived_from<engine::Control> T = engine::Button>
T& Bare(engine::Node& parent, std::string_view name, const engine::Placement& placement) {
    engine::Node& node = TouchArea(parent, name, placement);
    T& control = node.Add<T>();
    control.face = node.Child(0);
    return control;
}

/// Each draws a look on the control's face, with its hover and pressed states.
void DressAsButton(engine::Control& control, Tone tone);
void DressAsRound(engine::Control& control, std::string_view icon, Tone tone);
void DressAsCard(engine::Control& control, Surface surface);

/// A button with a caption; its node is named after the term. It looks best 56 to 84 units high.
engine::Button& TextButton(engine::Node& parent, std::string_view term, const engine::Placement& placement,
                           Tone tone = Tone::Ebony, const Style& look = style::button);
/// The same, with an icon to the left of the caption.
engine::Button& IconTextButton(engine::Node& parent, std::string_view icon, std::string_view term,
                               const engine::Placement& placement, Tone tone = Tone::Ebony,
                               const Style& look = style::button);
/// A round button; its node is named after the icon.
engine::Button& IconButton(engine::Node& parent, std::string_view icon, const engine::Placement& placement,
                           Tone tone = Tone::Red);
/// The cross on a panel's top right corner, which Escape presses.
engine::Button& CloseButton(engine::Node& panel);
/// Lets Escape press the button, as a desktop player expects of a window's close button and a game's pause button.
engine::Button& PressedByEscape(engine::Button& button);
/// A card that can be pressed. Its content goes under `face`.
engine::Button& CardButton(engine::Node& parent, std::string_view name, const engine::Placement& placement,
                           Surface surface = Surface::Ebony);

/// Greys a text button out while pressing it cannot do what it says, and gives it its own look back. It still
/// answers a press, with whatever the press says in that case.
void ShowUsable(engine::Control& control, bool usable);
bool IsShownUsable(const engine::Control& control);

/// The first label on a control's face.
engine::Label& CaptionOf(const engine::Control& control);

}  // namespace kit
