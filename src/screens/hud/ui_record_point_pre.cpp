/*
 * Builds a gem from three stacked pictures and hands it back to the object pool after use. The
 * unlit picture stays visible, and the other two are switched on above it.
 */
#include "screens/hud/ui_record_point_pre.h"

#include "framework/dispatch/velk_frame_extension.h"
#include "screens/hud/hud_parts.h"
#include "screens/kit/pictures.h"

using namespace engine;

void UI_RecordPointPre::Build(Node& node) {
    auto& self = node.Add<UI_RecordPointPre>();
    Place(node, Centred({0, 0}, Vec2(kSize)));
    kit::Picture(node, "ui/gem_off");
    self.hasGo = kit::Picture(node, "ui/gem_on").GetNode();
    self.flashGo = kit::Picture(node, "ui/gem_flash").GetNode();
    hud::PopIn(*self.hasGo);
    hud::Throb(*self.flashGo);
}

// A gem from the pool can still carry the state of its last use, so both overlays start hidden.
void UI_RecordPointPre::Init() {
    SetHas(false);
    SetFlash(false);
}

void UI_RecordPointPre::UnInit() {
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}
