/*
 * Puts up the passing overlays, which are neither registered as windows nor counted on a layer.
 * Tips and black masks are taken from the pool or made from a template under a container of the
 * manager, and then run by themselves after `Init`. The music banner is a single fixed object that
 * is set again for each track.
 */
#include <stdexcept>
#include <utility>

#include "framework/res/res_system.h"
#include "framework/ui/ui_beatuiful_tips.h"
#include "framework/ui/ui_bgm_name_pre.h"
#include "framework/ui/ui_black_mask_pre.h"
#include "framework/ui/ui_system.h"
#include "framework/ui/ui_tips_item.h"

namespace VelkFrame {
namespace {

/// A parked overlay or a new one, as the container's last child.
template <class T>
T& TakeOverlay(const std::string& templateKey, engine::Node& container) {
    T* overlay = ResSystem::InstantiateGameObject<T>(&container, templateKey);
    // A missing template or one without the component throws, so the callers can use the reference
    // without a check.
    if (!overlay) throw std::logic_error("no template \"" + templateKey + "\" carries a " + FullName<T>());
    return *overlay;
}

}  // namespace

void UISystem::AddTipsBottom(std::string_view tips, float waitTime) {
    // The four plain tips share one template and differ only in the container they are put in.
    TakeOverlay<UITipsItem>(Manager().UITipsItemPrefab, *Manager().UITipsItemParentBottom).Init(tips, waitTime);
}

void UISystem::AddTipsTop(std::string_view tips, float waitTime) {
    TakeOverlay<UITipsItem>(Manager().UITipsItemPrefab, *Manager().UITipsItemParentTop).Init(tips, waitTime);
}

void UISystem::AddTipsBottomSpread(std::string_view tips, float waitTime) {
    TakeOverlay<UITipsItem>(Manager().UITipsItemPrefab, *Manager().UITipsItemParentBottomSpread).Init(tips, waitTime);
}

void UISystem::AddTipsTopSpread(std::string_view tips, float waitTime) {
    TakeOverlay<UITipsItem>(Manager().UITipsItemPrefab, *Manager().UITipsItemParentTopSpread).Init(tips, waitTime);
}

void UISystem::AddBeautifulTipsMiddle(std::string_view info, std::string_view iconName, engine::Color color,
                                      float waitTime) {
    TakeOverlay<UIBeatuifulTips>(Manager().UIBeautifulTipsItemPrefab, *Manager().UITipsItemParentMiddle)
        .Init(info, iconName, color, waitTime);
}

void UISystem::BlackMaskStart(float waitTime, std::function<void()> blackEvent, std::function<void()> endEvent) {
    // The callbacks are moved on, so the mask's coroutine ends up owning them.
    TakeOverlay<UIBlackMaskPre>(Manager().blackMaskGo, *Manager().blackMaskArea)
        .Init(waitTime, std::move(blackEvent), std::move(endEvent));
}

void UISystem::BGMNameDisplay(std::string_view info) {
    // A second call while the banner shows replaces the text at once and begins again from alpha
    // 0.
    Manager().bgmPre->UISet(info);
}

const engine::Sprite* UISystem::TipIcon(std::string_view iconName) {
    // When the hook is set its answer is final: a null from it is returned, and the store is not
    // asked.
    return Manager().tipIcon ? Manager().tipIcon(iconName) : ResSystem::LoadAsset<engine::Sprite>(iconName);
}

}  // namespace VelkFrame
