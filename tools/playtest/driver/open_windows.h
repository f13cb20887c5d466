#pragma once

#include <vector>

#include "framework/ui/ui_window_base.h"

/// The windows that are open, back to front.
std::vector<VelkFrame::UI_WindowBase*> OpenWindows();
