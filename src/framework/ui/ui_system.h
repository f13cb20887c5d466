#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/root/type_name.h"
#include "framework/ui/ui_layer.h"
#include "framework/ui/ui_window_base.h"

namespace VelkFrame {

class UI_BGMNamePre;

/// The window manager, with the tips, the black mask and the music banner. A window's key is its class's full name.
class UISystem : public engine::Component {
public:
    using UILayer = VelkFrame::UILayer;
    /// As a layer: the one that the window's entry names.
    static constexpr int kOwnLayer = -1;

    static void Init();

    // Windows. The typed forms give null for a window of another class.

    /// Makes the window if need be, and opens it on top of its layer. An unknown key is logged and gives null.
    static UI_WindowBase* Show(std::string_view windowKey, int layer = kOwnLayer);
    static UI_WindowBase* Show(const std::type_info& type, int layer = kOwnLayer);
    template <class T>
    static T* Show(std::string_view windowKey, int layer = kOwnLayer) {
        return dynamic_cast<T*>(Show(windowKey, layer));
    }
    template <class T>
    static T* Show(int layer = kOwnLayer) {
        return Show<T>(FullName<T>(), layer);
    }

    /// Hides a cached window and destroys any other at once. Warns when it is not open.
    static void Close(std::string_view windowKey);
    static void Close(const std::type_info& type);
    template <class T>
    static void Close() {
        Close(FullName<T>());
    }
    static void CloseAllWindow();

    /// Also a cached window that is closed; null when there is none.
    static UI_WindowBase* GetWindow(std::string_view windowKey);
    static UI_WindowBase* GetWindow(const std::type_info& windowType);
    template <class T>
    static T* GetWindow(std::string_view windowKey = FullName<T>()) {
        return dynamic_cast<T*>(GetWindow(windowKey));
    }
    template <class T>
    static T* GetWindow(const std::type_info& windowType) {
        return dynamic_cast<T*>(GetWindow(windowType));
    }
    template <class T>
    static bool TryGetWindow(std::string_view windowKey, T*& window) {
        window = GetWindow<T>(windowKey);
        return window != nullptr;
    }
    /// At once, without closing it or counting it off its layer.
    static void DestroyWindow(std::string_view windowKey);

    // The registry

    /// Does nothing when the key is taken. A cached window can be made at once, to wait closed.
    static void AddUIWindowData(std::string_view windowKey, UIWindowData windowData, bool instantiateAtOnce = false);
    static void AddUIWindowData(const std::type_info& type, UIWindowData windowData, bool instantiateAtOnce = false);
    template <class T>
    static void AddUIWindowData(UIWindowData windowData, bool instantiateAtOnce = false) {
        AddUIWindowData(FullName<T>(), std::move(windowData), instantiateAtOnce);
    }
    /// Null for an unknown key. Good until an entry is added or removed.
    static UIWindowData* GetUIWindowData(std::string_view windowKey);
    static bool TryGetUIWindowData(std::string_view windowKey, UIWindowData*& windowData);
    /// These two also destroy the windows.
    static bool RemoveUIWindowData(std::string_view windowKey);
    static void ClearUIWindowData();

    /// For looking at the counts and masks.
    static const std::vector<UILayer>& Layers() { return Manager().uiLayers; }

    // Overlays. Texts are shown as they are; `waitTime` is the hold, in real seconds.

    static void AddTipsBottom(std::string_view tips, float waitTime);
    static void AddTipsTop(std::string_view tips, float waitTime);
    static void AddTipsBottomSpread(std::string_view tips, float waitTime);
    static void AddTipsTopSpread(std::string_view tips, float waitTime);
    static void AddBeautifulTipsMiddle(std::string_view info, std::string_view iconName, engine::Color color,
                                       float waitTime);
    static void BlackMaskStart(float waitTime, std::function<void()> blackEvent = {},
                               std::function<void()> endEvent = {});
    static void BGMNameDisplay(std::string_view info);
    /// The sprite that `tipIcon` gives for the name; without that hook, the store's.
    static const engine::Sprite* TipIcon(std::string_view iconName);

    /// Back to front.
    std::vector<UILayer> uiLayers;

    /// The key of a template that carries a `UITipsItem`.
    std::string UITipsItemPrefab;
    engine::Ref<engine::Node> UITipsItemParentBottom;
    engine::Ref<engine::Node> UITipsItemParentTop;
    engine::Ref<engine::Node> UITipsItemParentBottomSpread;
    engine::Ref<engine::Node> UITipsItemParentTopSpread;
    /// The key of a template that carries a `UIBeatuifulTips`.
    std::string UIBeautifulTipsItemPrefab;
    engine::Ref<engine::Node> UITipsItemParentMiddle;
    /// The key of a template that carries a `UIBlackMaskPre`.
    std::string blackMaskGo;
    engine::Ref<engine::Node> blackMaskArea;
    engine::Ref<UI_BGMNamePre> bgmPre;
    /// The game's way from an icon's name to its sprite.
    std::function<const engine::Sprite*(std::string_view iconName)> tipIcon;

private:
    static UISystem& Manager();
    static UILayer& Layer(int index);
    static UI_WindowBase* CreateWindow(std::string_view windowKey, const UILayer& layer);

    static inline engine::Ref<UISystem> instance;
};

}  // namespace VelkFrame
