#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace VelkFrame {

class UI_WindowBase;

/// One entry of the window registry.
struct UIWindowData {
    /// Closing hides the window instead of destroying it.
    bool isCache = false;
    /// The key of its template.
    std::string assetPath;
    /// The layer on which it was last shown, and is shown by default.
    int layerNum = 0;
    engine::Ref<UI_WindowBase> instance;
};

/// What a window class declares about itself. An empty key or path stands for the class's name.
struct UIWindowDataAttribute {
    std::string_view windowKey;
    bool isCache = false;
    std::string_view assetPath;
    int layerNum = 0;
};

}  // namespace VelkFrame
