#include "screens/hud/thumb_stick.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "screens/kit/pictures.h"

using namespace engine;

namespace {

/// Above the scenes' own canvases, and below that of the windows.
constexpr int kJoystickOrder = 5;
constexpr float kRestAlpha = 0.6f;
/// Held, it is drawn in thin lines only, which can be plainer.
constexpr float kHeldAlpha = 0.85f;

/// At rest the stick waits in its corner as a solid disc. Held, it goes where the finger or the mouse pressed, which is
/// often on the leader or an enemy, so there it is drawn as two thin rings that leave the fight in view.
class ThumbStickLook : public Component {
public:
    void LateUpdate() override {
        const bool isHeld = joystick->IsHeld();
        base->sprite = isHeld ? heldBase : restBase;
        knob->sprite = isHeld ? heldKnob : restKnob;
        group->alpha = isHeld ? kHeldAlpha : kRestAlpha;
    }

    Ref<Joystick> joystick;
    Ref<CanvasGroup> group;
    Ref<Image> base;
    Ref<Image> knob;
    const Sprite* restBase = LoadSprite("ui/joystick_base");
    const Sprite* restKnob = LoadSprite("ui/joystick_knob");
    const Sprite* heldBase = LoadSprite("ui/joystick_ring");
    const Sprite* heldKnob = LoadSprite("ui/joystick_knob_ring");
};

}  // namespace

Joystick& BuildJoystick(Node& node) {
    node.Add<Canvas>(kJoystickOrder);
    Node& area = AddRect(node, "TouchArea");
    auto& look = area.Add<ThumbStickLook>();
    look.group = area.Add<CanvasGroup>();
    look.group->alpha = kRestAlpha;
    const Placement atRest{anchor::bottomLeft, anchor::bottomLeft, anchor::centre, {94, 94}, Vec2(152)};
    look.base = kit::Picture(area, "ui/joystick_base", atRest);
    look.knob = kit::Picture(look.base->GetNode(), "ui/joystick_knob", Centred({0, 0}, Vec2(70)));
    auto& joystick = area.Add<Joystick>();
    joystick.base = look.base->GetNode();
    joystick.knob = look.knob->GetNode();
    look.joystick = joystick;
    return joystick;
}
