/*
 * Collects the enabled windows layer by layer, in child order, and passes over a layer's children
 * that carry no window component.
 */
#include "driver/open_windows.h"

#include "framework/ui/ui_system.h"

using namespace VelkFrame;

std::vector<UI_WindowBase*> OpenWindows() {
    std::vector<UI_WindowBase*> windows;
    for (const UILayer& layer : UISystem::Layers()) {
        for (const auto& child : layer.root->Children()) {
            if (auto* window = child->Get<UI_WindowBase>(); window && window->UIEnable()) windows.push_back(window);
        }
    }
    return windows;
}
