/*
 * Shows a track's name by chaining three tweens on the banner's canvas group, each started when
 * the one before completes.
 */
#include "framework/ui/ui_bgm_name_pre.h"

#include "engine/time/tween.h"

namespace VelkFrame {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kHoldSeconds = 4;

}  // namespace

void UI_BGMNamePre::UISet(std::string_view musicName) {
    musicNameText->SetText(musicName);
    Anim();
}

void UI_BGMNamePre::Anim() {
    engine::CanvasGroup& group = *cg;
    const auto fadeOut = [&group] { engine::TweenFade(group, 0, kFadeSeconds); };
    // A tween from 1 to 1 changes nothing and serves as the hold, so the banner lasts 1 + 4 + 1 =
    // 6 seconds. `fadeOut` is captured by copy because this local is gone by the time the tween
    // completes.
    const auto hold = [&group, fadeOut] { engine::TweenFade(group, 1, kHoldSeconds).OnComplete(fadeOut); };
    group.alpha = 0;
    engine::TweenFade(group, 1, kFadeSeconds).OnComplete(hold);
}

}  // namespace VelkFrame
