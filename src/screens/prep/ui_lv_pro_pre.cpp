/*
 * Builds a level marker as a stack of layers and shows its state by switching them. The unlit gem
 * stays on, the lit gem covers it for a finished level, and the flag with its glow marks the
 * current one.
 */
#include "screens/prep/ui_lv_pro_pre.h"

#include "framework/dispatch/velk_frame_extension.h"
#include "screens/interface_effects.h"
#include "screens/kit/palette.h"
#include "screens/kit/pictures.h"

using namespace engine;

void UI_LvProPre::Build(Node& node) {
    auto& self = node.Add<UI_LvProPre>();
    Place(node, Centred({0, 0}, Vec2(kSize)));
    self.vampireTipsGo = kit::Picture(node, "ui/glow", Fill(-9), kit::palette::danger).GetNode();
    kit::Picture(node, "ui/gem_off", Fill(2));
    self.complete = kit::Picture(node, "ui/gem_on", Fill(1)).GetNode();
    self.ing = AddRect(node, "Current");
    kit::Picture(*self.ing, "ui/glow", Fill(-20), kit::palette::glow);
    kit::Picture(*self.ing, "ui/gem_flash", Fill(-2));
    kit::Icon(*self.ing, "ui/icons/flag", Centred({11, 16}, Vec2(38))).GetNode().Add<MoveUI>(4.0f, 0.7f);
}

void UI_LvProPre::Init(int stateId, bool isVampire) {
    vampireTipsGo->SetActive(isVampire);
    // Relies on kAhead being the first state and kCurrent the last, so a new state must go between
    // them.
    if (stateId < kAhead || stateId > kCurrent) return;
    complete->SetActive(stateId == kDone);
    ing->SetActive(stateId == kCurrent);
}

void UI_LvProPre::UnInit() {
    // Back to the look of kAhead, so a marker reused with an unknown state does not show its
    // former one.
    complete->SetActive(false);
    ing->SetActive(false);
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}
