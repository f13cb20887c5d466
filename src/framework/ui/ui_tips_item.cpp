/*
 * Shows one line of text and runs its fade in, hold, fade out and return to the pool as a single
 * coroutine.
 */
#include "framework/ui/ui_tips_item.h"

#include "framework/dispatch/velk_frame_extension.h"
#include "framework/ui/overlay_fade.h"

namespace VelkFrame {

void UITipsItem::Init(std::string_view info, float waitTime) {
    infoText->SetText(info);
    StartRoutine(Show(waitTime));
}

engine::Routine UITipsItem::Show(float waitTime) {
    const Delegate<float> setAlpha = Bind<&UITipsItem::SetAlpha>(this);
    co_await FadeIn(setAlpha);
    co_await HoldAndFadeOut(setAlpha, waitTime);
    // Last, because the parked item may be reused with a new text straight away.
    VelkFrameExtension::GameObjectPushPool(this);
}

void UITipsItem::SetAlpha(float alpha) {
    // Plate and text are faded separately, and only their alpha is written, so both keep their own
    // colours.
    bg->color.a = alpha;
    infoText->color.a = alpha;
}

}  // namespace VelkFrame
