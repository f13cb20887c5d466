#pragma once

#include "flow/game/scene_entry.h"
#include "framework/root/singleton.h"

namespace engine {
class CanvasGroup;
}
class UI_EndPanel;

/// Runs the scene that follows a run's last level. On opening it saves the records as the run's end will leave them,
/// so that the game may be closed at any moment of it.
class EndManager : public VelkFrame::SingletonMono<EndManager>, public IEnterNewSceneFirstInitManagerIE {
public:
    static void BuildScene(engine::Scene& scene);

    /// Opens the next difficulty if the run was played at the highest, saves, and starts the ending.
    void Init() override;
    void OpenSettlementPanel();
    /// After the results: shows the makers' card for a moment, then goes on to the logo.
    void GameOverLeftScene();
    /// Also replaces the run by a fresh one.
    void EnterLogo();
    void UnInit();

    engine::Ref<UI_EndPanel> endPanel;
    /// This ending has opened a new difficulty.
    bool isOpenNewLv = false;
    /// No award is paid for the boss, so the scene leaves these two as they are.
    bool isKilledBoss = false;
    int killBossAwardMoney = 0;
    /// The closing cover.
    engine::Ref<engine::CanvasGroup> makerCG;
};
