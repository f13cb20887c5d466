#pragma once

#include "engine/ui/ui_rect.h"

/// One of the two sides of the main menu, left and right of the title. It is as wide as the screen has room for.
class MenuWing : public engine::Component {
public:
    /// A wing on the left (-1) or the right (1), standing `bottom` units above the screen's lower edge.
    static MenuWing& AddTo(engine::Node& screen, float side, float bottom, float height);

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

    /// A child of fixed size that is scaled to the wing's width; optional.
    engine::Ref<engine::UiRect> scaled;

private:
    void Fit();

    engine::Ref<engine::UiRect> rect;
};
