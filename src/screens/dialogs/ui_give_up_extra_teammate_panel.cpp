/*
 * Builds a dialog whose single button confirms leaving the extra hero behind. The action is added
 * at each show and dropped at each close, so one click after a second show does not run it twice.
 */
#include "screens/dialogs/ui_give_up_extra_teammate_panel.h"

#include "battle/managers/battle_scene_manager.h"
#include "screens/kit/kit.h"

using namespace engine;

void UI_GiveUpExtraTeammatePanel::Build(Node& node) {
    Node& panel = kit::Dialog(node, "Pause/ExtraHeroTitle", {560, 300});
    kit::Caption(panel, "Pause/ExtraHero", Fill(48, 60, 48, 120), kit::style::paperProse.Sized(24));
    node.Add<UI_GiveUpExtraTeammatePanel>().sureButton =
        kit::TextButton(panel, "Pause/Confirm", At(anchor::bottom, {0, 34}, {240, 72}), kit::Tone::Red);
}

void UI_GiveUpExtraTeammatePanel::OnCreate() {
    kit::WireSounds(*sureButton, 0, 0);
}

void UI_GiveUpExtraTeammatePanel::OnShow() {
    UI_WindowBase::OnShow();
    // The manager is taken anew at each show.
    sureButton->onClick.AddListener([battle = BattleSceneManager::Instance] { battle->GiveUpExtraTeammate(); });
}

void UI_GiveUpExtraTeammatePanel::OnClose() {
    UI_WindowBase::OnClose();
    sureButton->onClick.RemoveAllListeners();
}
