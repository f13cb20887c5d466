#pragma once

#include <cstdint>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_window_base.h"

/// What both tutorials are: a board of pictured pages, which any key or touch moves on, also while the game is paused.
class TutorialWindow : public VelkFrame::UI_WindowBase {
public:
    static constexpr VelkFrame::UIWindowDataAttribute kWindowData{.isCache = false, .layerNum = 2};

    void OnShow() override;
    void Update() override;
    /// The step that a key or a touch takes.
    virtual void ButtonEvent() = 0;

    /// Shows where to press; it needs no action, as a press anywhere counts.
    engine::Ref<engine::Button> thisButton;

protected:
    /// Gives the board.
    engine::Node& BuildBoard(std::string_view titleTerm, std::string_view buttonTerm);
    static engine::Node& BuildPage(engine::Node& board, std::string_view picture);
    /// Adds a paragraph below a page's picture; the paragraphs of a page stand side by side.
    static engine::Label& BuildParagraph(engine::Node& page, int column = 0, int columnCount = 1);

private:
    std::uint64_t shownFrame = 0;
};
