#pragma once

#include "engine/ui/canvas.h"

/// Holds the logo, fades a cover over it, and hands over to the main menu.
class UI_LogoPanel : public engine::Component {
public:
    static UI_LogoPanel& Build(engine::Node& node);

    void Init();
    void UnInit();

    /// The cover.
    engine::Ref<engine::CanvasGroup> cg;
};
