#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace VelkFrame {

/// The banner that names a new track for a few seconds. Its template starts it at alpha 0.
class UI_BGMNamePre : public engine::Component {
public:
    void UISet(std::string_view musicName);

    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::Label> musicNameText;

private:
    void Anim();
};

}  // namespace VelkFrame
