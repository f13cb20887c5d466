/*
 * Keeps a layer's count of open windows, and derives from it and the order of the children where
 * its mask stands and whether it blocks pointers.
 */
#include "framework/ui/ui_layer.h"

#include <algorithm>

namespace VelkFrame {

void UILayer::OnWindowShow() {
    ++count;
    Update();
}

void UILayer::OnWindowClose(bool update) {
    --count;
    if (update) Update();
}

void UILayer::Reset() {
    count = 0;
    Update();
}

void UILayer::Update() const {
    if (!enableMask) return;
    maskImage->raycastTarget = count != 0;
    // The mask is itself one of the children counted. With the mask and windows A, B, C the index
    // is 4 - 2 = 2, which gives A, B, mask, C. With the mask alone, -1 is raised to 0.
    maskImage->GetNode().SetSiblingIndex(std::max(root->ChildCount() - 2, 0));
}

}  // namespace VelkFrame
