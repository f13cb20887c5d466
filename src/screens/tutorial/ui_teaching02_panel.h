#pragma once

#include "screens/tutorial/tutorial_window.h"

/// Explains the survival battle on one page.
class UI_Teaching02Panel : public TutorialWindow {
public:
    static void Build(engine::Node& node);

    void OnShow() override;

    /// Ends the tutorial.
    void ButtonEvent() override;

    engine::Ref<engine::Label> text01, text02;
};
