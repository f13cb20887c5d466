/*
 * Shows the title card under a transparent cover, waits, darkens the cover and then enters the
 * main scene.
 */
#include "screens/scenepanels/ui_logo_panel.h"

#include "flow/scenes/logo_manager.h"
#include "flow/sound/audio_manager.h"
#include "screens/kit/kit.h"
#include "screens/scenepanels/title_card.h"

using namespace engine;

UI_LogoPanel& UI_LogoPanel::Build(Node& node) {
    node.Add<Canvas>();
    auto& panel = node.Add<UI_LogoPanel>();
    BuildTitleCard(node);
    Node& cover = AddRect(node, "Cover");
    cover.Add<Image>().color = kit::palette::ink;
    panel.cg = cover.Add<CanvasGroup>();
    return panel;
}

void UI_LogoPanel::Init() {
    constexpr float holdSeconds = 5;
    constexpr float fadeSeconds = 1;
    cg->alpha = 0;
    AudioManager::Instance->LogoSoundOnShot();
    // A fade from 0 to 0 changes nothing and serves as a 5 second timer. As it runs on the cover's
    // group, the KillTweens in UnInit also cancels the wait and the change of scene.
    TweenFade(*cg, 0, holdSeconds).OnComplete([this] {
        TweenFade(*cg, 1, fadeSeconds).OnComplete([] { LogoManager::Instance->EnterMainScene(); });
    });
}

void UI_LogoPanel::UnInit() {
    KillTweens(*cg);
    cg->alpha = 1;
}
