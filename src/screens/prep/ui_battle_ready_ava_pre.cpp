/*
 * Shows a hero's picture above a strip in the colour of the hero's rank. `Build` makes the parts,
 * and `Init` fills them for one hero until `UnInit` returns the item to its pool.
 */
#include "screens/prep/ui_battle_ready_ava_pre.h"

#include "data/records/this_game_gz.h"
#include "data/resources/rescoures_manager.h"
#include "engine/ui/ui_rect.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "screens/kit/palette.h"
#include "screens/kit/pictures.h"

using namespace engine;

void UI_BattleReadyAvaPre::Build(Node& node) {
    auto& self = node.Add<UI_BattleReadyAvaPre>();
    Place(node, Centred({0, 0}, kSize));
    self.icon = kit::Icon(node, "", Centred({0, 3}, Vec2(0)));
    self.icon->GetNode().LocalScale() = Vec3(0.8f);
    self.rankStrip = kit::Picture(node, "ui/bar_fill", At(anchor::bottom, {0, 3}, {kSize.x - 8, 8}));
}

void UI_BattleReadyAvaPre::Init(const TeammateGZ& thisGz) {
    icon->sprite = RescouresManager::GetSpriteRes(thisGz.thisGZ->avaSprName);
    // Must follow the new sprite, as `Build` gives the icon no size.
    icon->SetNativeSize();
    // Levels count from 1 and the colours from 0, so `lv` must be at least 1.
    rankStrip->color = kit::palette::ranks[thisGz.thisGZ->lv - 1];
}

void UI_BattleReadyAvaPre::UnInit() {
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}
