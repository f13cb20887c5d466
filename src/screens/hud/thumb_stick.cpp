#include "screens/hud/thumb_stick.h"

#include "engine/ui/canvas.h"
#include "screens/kit/pictures.h"

using namespace engine;

namespace {

/// Above the scenes' own canvases, and below that of the windows.
constexpr int kJoystickOrder = 5;

}  // namespace

Joystick& BuildJoystick(Node& node) {
    node.Add<Canvas>(kJoystickOrder);
    Node& area = AddRect(node, "TouchArea");
    area.Add<CanvasGroup>().alpha = 0.6f;
    const Placement atRest{anchor::bottomLeft, anchor::bottomLeft, anchor::centre, {94, 94}, Vec2(152)};
    Node& base = kit::Picture(area, "ui/joystick_base", atRest).GetNode();
    Node& knob = kit::Picture(base, "ui/joystick_knob", Centred({0, 0}, Vec2(70))).GetNode();
    auto& joystick = area.Add<Joystick>();
    joystick.base = base;
    joystick.knob = knob;
    return joystick;
}
