/*
 * Opens, closes and looks up windows through a registry that maps a key to a window's settings and
 * its current instance. `Show` makes or reuses the instance, puts it on top of a layer and counts
 * it there; `Close` counts it off, then hides or destroys it. The layers' masks depend on both the
 * counts and the order of children, so each of these paths settles both. `Init` has to run before
 * anything that reaches the manager or its layers.
 */
#include "framework/ui/ui_system.h"

#include <utility>

#include "framework/res/res_system.h"
#include "framework/root/velk_frame_root.h"
#include "framework/root/velk_log.h"

namespace VelkFrame {
namespace {

auto& Registry() {
    return VelkFrameRoot::RequireSetting().UIWindowDataDic;
}

/// A copy to walk, because a window's hooks may change the registry.
std::vector<UIWindowData> Entries() {
    std::vector<UIWindowData> entries;
    for (const auto& [key, data] : Registry()) entries.push_back(data);
    return entries;
}

// Leaves the layer's count and mask to the caller: `Close` adjusts one layer, `CloseAllWindow`
// resets them all.
void CloseWindow(UI_WindowBase& window, bool isCache) {
    window.OnClose();
    if (!window.IsAlive() || window.UIEnable()) return;  // Its own hook has destroyed it, or shown it again.
    engine::Node& node = window.GetNode();
    if (isCache) {
        // The mask goes beneath the last child, so hidden windows must not stay there. With mask,
        // open A, hidden B, the mask would move to index 1, above A, and block it.
        node.SetAsFirstSibling();
        node.SetActive(false);
    } else {
        ResSystem::UnloadInstance(node);
        // Destroyed at once, so that the layer no longer counts it as a child when `Close` places
        // the mask next.
        node.DestroyNow();
    }
}

}  // namespace

void UISystem::Init() {
    instance = VelkFrameRoot::Require(VelkFrameRoot::RootTransform().GetInTree<UISystem>());
}

UISystem& UISystem::Manager() {
    return VelkFrameRoot::Require(instance.Get());
}

UILayer& UISystem::Layer(int index) {
    // A negative index turns into a huge one, so `at` throws for it as it does for one past the
    // end. `Show` replaces `kOwnLayer` before it gets here.
    return Manager().uiLayers.at(static_cast<std::size_t>(index));
}

UI_WindowBase* UISystem::CreateWindow(std::string_view windowKey, const UILayer& layer) {
    // The path is copied, and the entry looked up again below, so that no reference into the
    // registry is held while the template is instantiated.
    const std::string assetPath = Registry().at(windowKey).assetPath;
    engine::Node* node = ResSystem::InstantiateGameObject(assetPath, layer.root);
    if (!node) return nullptr;
    const engine::Ref<UI_WindowBase> window = node->Get<UI_WindowBase>();
    if (!window) {
        VelkLog::Error("the template \"" + assetPath + "\" carries no window");
        node->DestroyNow();
        return nullptr;
    }
    // Stored before `Init`, so that a window can already be found by its key from inside that
    // hook.
    Registry().at(windowKey).instance = window;
    window->Init();
    return window;
}

UI_WindowBase* UISystem::Show(std::string_view windowKey, int layer) {
    const UIWindowData* data = GetUIWindowData(windowKey);
    if (!data) {
        VelkLog::Log("VelkFrame:不存在" + std::string(windowKey) + "的UIWindowData");
        return nullptr;
    }
    const int layerNum = layer == kOwnLayer ? data->layerNum : layer;
    UILayer& target = Layer(layerNum);

    engine::Ref<UI_WindowBase> window = data->instance;
    if (window) {
        // Read from the entry before the new layer number is written there, as this is the layer
        // that still counts the window if it is open.
        UILayer& previous = Layer(data->layerNum);
        window->GetNode().SetActive(true);
        window->GetNode().SetParent(target.root, false);
        window->GetNode().SetAsLastSibling();
        // An open window is counted off before it is counted on again. Moved from layer 1 to layer
        // 2, it takes 1 down to 0 and 2 up to 1. On the same layer the count goes 1, 0, 1, and the
        // mask is updated just once, by `OnWindowShow`.
        if (window->UIEnable()) previous.OnWindowClose(&previous != &target);
    } else {
        window = CreateWindow(windowKey, target);
        if (!window) return nullptr;
    }

    // Counted before its hook runs, so that the counts hold when the hook closes this or all windows.
    Registry().at(windowKey).layerNum = layerNum;
    target.OnWindowShow();
    window->OnShow();
    return window;
}

UI_WindowBase* UISystem::Show(const std::type_info& type, int layer) {
    return Show(FullName(type), layer);
}

void UISystem::Close(std::string_view windowKey) {
    const UIWindowData* data = GetUIWindowData(windowKey);
    if (!data) {
        VelkLog::Warning("VelkFrame:未查询到UIWindowData");
        return;
    }
    if (!data->instance || !data->instance->UIEnable()) {
        VelkLog::Warning("VelkFrame:您需要关闭的窗口不存在或已经关闭");
        return;
    }
    // Counted off before its hook runs, for the same reason as in `Show`.
    UILayer& layer = Layer(data->layerNum);
    layer.OnWindowClose(false);
    CloseWindow(*data->instance, data->isCache);
    // Held back until the window is at the back or gone, because the mask's place is worked out
    // from the children as they then stand.
    layer.Update();
}

void UISystem::Close(const std::type_info& type) {
    Close(FullName(type));
}

// Does not count windows off one by one, but sets the counts to zero and rebuilds them. With three
// open, one of them inactive in the tree, two are closed and the third brings its layer back to 1.
void UISystem::CloseAllWindow() {
    for (const UIWindowData& data : Entries()) {
        UI_WindowBase* window = data.instance;
        if (window && window->GetNode().IsActiveInTree() && window->UIEnable()) CloseWindow(*window, data.isCache);
    }
    for (UILayer& layer : Manager().uiLayers) layer.Reset();

    // A window that hid itself, or that a closing one has opened, is still open and will be counted off later.
    for (const UIWindowData& data : Entries()) {
        if (data.instance && data.instance->UIEnable()) Layer(data.layerNum).OnWindowShow();
    }
}

UI_WindowBase* UISystem::GetWindow(std::string_view windowKey) {
    const UIWindowData* data = GetUIWindowData(windowKey);
    return data ? data->instance.Get() : nullptr;
}

UI_WindowBase* UISystem::GetWindow(const std::type_info& windowType) {
    return GetWindow(FullName(windowType));
}

void UISystem::DestroyWindow(std::string_view windowKey) {
    if (const UI_WindowBase* window = GetWindow(windowKey)) window->GetNode().DestroyNow();
}

void UISystem::AddUIWindowData(std::string_view windowKey, UIWindowData windowData, bool instantiateAtOnce) {
    // `insert` leaves an existing entry alone and gives false, so a taken key also makes no
    // window.
    if (!Registry().insert(windowKey, windowData) || !instantiateAtOnce) return;
    if (!windowData.isCache) {
        VelkLog::Warning(
            "VelkFrame:UIWindowData中的isCache=false，但instantiateAtOnce=true!"
            "提前实例化对于不需要缓存的窗口来说没有意义");
        return;
    }
    // The window gets its `Init` but no `OnShow`, so it is not open and its layer does not count
    // it. The first `Show` finds it as an existing instance.
    if (const UI_WindowBase* window = CreateWindow(windowKey, Layer(windowData.layerNum))) {
        window->GetNode().SetActive(false);
        // Where closed windows wait: as the last child it would draw the mask over an open window.
        window->GetNode().SetAsFirstSibling();
    }
}

void UISystem::AddUIWindowData(const std::type_info& type, UIWindowData windowData, bool instantiateAtOnce) {
    AddUIWindowData(FullName(type), std::move(windowData), instantiateAtOnce);
}

UIWindowData* UISystem::GetUIWindowData(std::string_view windowKey) {
    const auto found = Registry().find(windowKey);
    return found == Registry().end() ? nullptr : &found->second;
}

bool UISystem::TryGetUIWindowData(std::string_view windowKey, UIWindowData*& windowData) {
    windowData = GetUIWindowData(windowKey);
    return windowData != nullptr;
}

bool UISystem::RemoveUIWindowData(std::string_view windowKey) {
    // Done before the erase, since the entry is what leads to the window.
    if (const UI_WindowBase* window = GetWindow(windowKey)) window->GetNode().Destroy();
    return Registry().erase(windowKey);
}

void UISystem::ClearUIWindowData() {
    for (const auto& [key, data] : Registry()) {
        if (data.instance) data.instance->GetNode().Destroy();
    }
    Registry().clear();
}

}  // namespace VelkFrame
