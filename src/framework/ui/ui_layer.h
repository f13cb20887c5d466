#pragma once

#include "engine/core/node.h"
#include "engine/ui/image.h"

namespace VelkFrame {

/// One of the stacked layers of windows. While one is open, a mask beneath the topmost keeps pointers from the rest.
struct UILayer {
    void OnWindowShow();
    void OnWindowClose(bool update = true);
    void Reset();
    /// Switches the mask, and moves it beneath the last child.
    void Update() const;

    engine::Ref<engine::Node> root;
    bool enableMask = true;
    /// A child of `root` that fills the layer.
    engine::Ref<engine::Image> maskImage;
    /// How many windows are open on it.
    int count = 0;
};

}  // namespace VelkFrame
