#include "screens/hud/ui_teammate_world_bar_pre.h"

#include "framework/dispatch/velk_frame_extension.h"
#include "screens/kit/kit.h"

using namespace engine;

void UI_TeammateWorldBarPre::Build(Node& node) {
    // It is drawn in art pixels, below a root that counts in the world's units.
    Node& art = node.AddChild("Art");
    art.LocalScale() = Vec3(1 / kPixelsPerUnit);
    kit::Picture(art, "marks/bar_back", Centred({0, 0}, {40, 10}));
    node.Add<UI_TeammateWorldBarPre>().hpBar =
        kit::Picture(art, "marks/bar_fill", Centred({0, 0}, {36, 6}), kit::palette::grass);
}

void UI_TeammateWorldBarPre::Init(Vec3 pos) {
    GetNode().LocalScale() = Vec3(1);
    PosUpdate(pos);
    UiUpdate(1);
}

void UI_TeammateWorldBarPre::UnInit() {
    PosUpdate(Vec3(0));
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}
