#pragma once

#include "screens/tutorial/tutorial_window.h"

/// Explains the standard battle on five pages.
class UI_Teaching01Panel : public TutorialWindow {
public:
    static constexpr int kPageCount = 5;
    static void Build(engine::Node& node);

    void OnShow() override;

    /// Shows the page `id` alone.
    void GoSet();
    /// Turns the page, or ends the tutorial after the last.
    void ButtonEvent() override;

    /// The pages, each with its texts.
    engine::Ref<engine::Node> pic01, pic02, pic03, pic04, pic05;
    engine::Ref<engine::Label> text01, text02, text03, text04, text05, text06, text07, text08;
    /// The page, from 1.
    int id = 1;
};
