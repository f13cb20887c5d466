#pragma once

#include "flow/game/scene_entry.h"
#include "framework/root/singleton.h"

class UI_LogoPanel;

/// Runs the scene with which the game starts, and to which it returns after an ending.
class LogoManager : public VelkFrame::SingletonMono<LogoManager>, public IEnterNewSceneFirstInitManagerIE {
public:
    static void BuildScene(engine::Scene& scene);

    void Init() override;
    void EnterMainScene();

    engine::Ref<UI_LogoPanel> panel;
};
