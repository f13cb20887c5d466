#pragma once

#include <typeinfo>

#include "engine/core/node.h"
#include "framework/ui/ui_window_data.h"

namespace VelkFrame {

/// The base of every window. A window class declares its entry in the registry:
/// `static constexpr UIWindowDataAttribute kWindowData{.isCache = true, .layerNum = 1};`
class UI_WindowBase : public engine::Component {
public:
    /// Once, right after the window is made.
    virtual void Init() {}
    /// An override calls this first. It also runs when an open window is shown again.
    virtual void OnShow();
    /// An override calls this first.
    virtual void OnClose();
    virtual void RegisterEventListener() {}
    virtual void CancelEventListener() {}
    virtual void OnUpdateLanguage() {}

    /// Whether the window is open.
    bool UIEnable() const { return uiEnable; }
    const std::type_info& Type() const { return typeid(*this); }

protected:
    bool uiEnable = false;
};

}  // namespace VelkFrame
