#pragma once

#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

/// Fades in the ending's picture, types out its text, and then offers the way to the run's results.
class UI_EndPanel : public engine::Component {
public:
    static UI_EndPanel& Build(engine::Node& node);

    void OnCreate() override;
    void Init(int openMaxLv);
    void UnInit();
    /// Each fades its notice in, and then runs `action`.
    void UnLockedAnim(std::function<void()> action = {});
    void KillBossAnim(std::function<void()> action = {});

    engine::Ref<engine::CanvasGroup> picCg;
    engine::Ref<engine::Label> contentText;
    /// The notice of a new difficulty, and its number.
    engine::Ref<engine::CanvasGroup> unLockCg;
    engine::Ref<engine::Label> unlockLvText;
    engine::Ref<engine::Button> settlementButton;
    /// The notice of the boss award, and its money.
    engine::Ref<engine::CanvasGroup> killBossCg;
    engine::Ref<engine::Label> killBossAwardText;

private:
    void TypeContent();
    void OfferSettlement();
};
