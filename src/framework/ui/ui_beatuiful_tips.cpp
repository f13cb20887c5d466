/*
 * Fills in a tip and runs its life as one coroutine: fade in, hold, fade out, return to the pool.
 * `Init` is called again for every reuse, so it sets the colours, icon and text afresh.
 */
#include "framework/ui/ui_beatuiful_tips.h"

#include "framework/dispatch/velk_frame_extension.h"
#include "framework/ui/overlay_fade.h"
#include "framework/ui/ui_system.h"

namespace VelkFrame {

void UIBeatuifulTips::Init(std::string_view info, std::string_view iconName, engine::Color color, float waitTime) {
    bg->color = color;
    iconBg->color = color;
    icon->sprite = UISystem::TipIcon(iconName);
    // Has to follow the sprite, since the size is taken from it and a reused tip may have held
    // another icon.
    icon->SetNativeSize();
    infoText->SetText(info);
    StartRoutine(Show(waitTime));
}

engine::Routine UIBeatuifulTips::Show(float waitTime) {
    const Delegate<float> setAlpha = Bind<&UIBeatuifulTips::SetAlpha>(this);
    co_await FadeIn(setAlpha);
    co_await HoldAndFadeOut(setAlpha, waitTime);
    // Comes last, because a parked tip may be handed out again and this run must not touch it
    // afterwards.
    VelkFrameExtension::GameObjectPushPool(this);
}

void UIBeatuifulTips::SetAlpha(float alpha) {
    cg->alpha = alpha;
}

}  // namespace VelkFrame
