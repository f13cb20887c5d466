/*
 * Flips a window's open flag, then runs its language and listener hooks.
 */
#include "framework/ui/ui_window_base.h"

namespace VelkFrame {

void UI_WindowBase::OnShow() {
    uiEnable = true;
    OnUpdateLanguage();
    RegisterEventListener();
}

void UI_WindowBase::OnClose() {
    uiEnable = false;
    CancelEventListener();
}

}  // namespace VelkFrame
