/*
 * Runs the black mask as one coroutine that fades in, calls `blackEvent`, holds, fades out, calls
 * `endEvent` and parks the mask. The callbacks are moved into the coroutine, which keeps them
 * until their turn.
 */
#include "framework/ui/ui_black_mask_pre.h"

#include <utility>

#include "framework/dispatch/velk_frame_extension.h"
#include "framework/ui/overlay_fade.h"

namespace VelkFrame {

void UIBlackMaskPre::Init(float waitTime, std::function<void()> blackEvent, std::function<void()> endEvent) {
    StartRoutine(Show(waitTime, std::move(blackEvent), std::move(endEvent)));
}

engine::Routine UIBlackMaskPre::Show(float waitTime, std::function<void()> blackEvent, std::function<void()> endEvent) {
    const Delegate<float> setAlpha = Bind<&UIBlackMaskPre::SetAlpha>(this);
    co_await FadeIn(setAlpha);
    // Runs before the hold, so whatever it changes stays covered for at least `waitTime`.
    if (blackEvent) blackEvent();
    co_await HoldAndFadeOut(setAlpha, waitTime);
    // The mask is not parked yet, so a new black mask started from here gets another instance.
    if (endEvent) endEvent();
    VelkFrameExtension::GameObjectPushPool(this);
}

void UIBlackMaskPre::SetAlpha(float alpha) {
    bg->color.a = alpha;
}

}  // namespace VelkFrame
