/*
 * Builds a board with a paper slot, and the pooled portrait item meant for it. An item's Build
 * makes its looks once; after that Init gives it a hero and UnInit clears it and returns its node
 * to the pool.
 */
#include "screens/menu/ui_scene_teammate_zheng_li_panel.h"

#include "data/resources/rescoures_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "screens/kit/kit.h"

using namespace engine;

void UI_SceneTeammateZhengLiPanel::Build(Node& node) {
    node.Add<UI_SceneTeammateZhengLiPanel>();
    kit::Slot(kit::Dialog(node, "Roster/Arrange", {820, 230}), Fill(40, 60, 40, 44), kit::Surface::Paper);
}

void UI_SceneTeammateZhengLiTeammatePre::Build(Node& node) {
    Place(node, Centred({0, 0}, Vec2(84)));
    auto& item = node.Add<UI_SceneTeammateZhengLiTeammatePre>();
    item.thisButton = kit::CardButton(node, "Button", Fill());
    Node& face = *item.thisButton->face;
    // Fetched before the icon is added, so that the search cannot find the icon's image instead.
    item.bg = face.GetInTree<Image>();
    item.icon = kit::Icon(face, "", Fill(10));
    item.changeGo = kit::SelectedLook(face);
}

void UI_SceneTeammateZhengLiTeammatePre::OnCreate() {
    AudioManager::Instance->MouseClickAudioEventAdd(*thisButton, 0);
}

void UI_SceneTeammateZhengLiTeammatePre::Init(std::optional<TeammateGZ> hero) {
    // A node from the pool may still carry the scale of its last use.
    GetNode().LocalScale() = Vec3(1);
    thisGz = hero;
    UiSetUpDate();
}

void UI_SceneTeammateZhengLiTeammatePre::UiSetUpDate() {
    if (thisGz) icon->sprite = RescouresManager::GetSpriteRes(thisGz->thisGZ->avaSprName);
    ChooseSet(false);
}

void UI_SceneTeammateZhengLiTeammatePre::ChooseSet(bool isChoose) {
    changeGo->SetActive(isChoose);
}

void UI_SceneTeammateZhengLiTeammatePre::UnInit() {
    // The hero and the mark are cleared before the node is handed back, as it may be reused from
    // then on.
    thisGz.reset();
    ChooseSet(false);
    VelkFrame::VelkFrameExtension::GameObjectPushPool(GetNode());
}
