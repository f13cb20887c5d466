/*
 * Turns pages on a press anywhere and lays out what the tutorials share. OnShow notes the frame,
 * and Update hands presses in later frames to the subclass's ButtonEvent. A subclass's Build puts
 * pages on the board and paragraphs on the pages.
 */
#include "screens/tutorial/tutorial_window.h"

#include "engine/input/input.h"
#include "engine/time/clock.h"
#include "screens/kit/kit.h"

using namespace engine;

void TutorialWindow::OnShow() {
    UI_WindowBase::OnShow();
    shownFrame = Time().frame;
}

void TutorialWindow::Update() {
    // A tap that begins and ends within one frame must not both open the window and turn its first page.
    if (Controls().AnyKeyWentDown() && Time().frame != shownFrame) ButtonEvent();
}

Node& TutorialWindow::BuildBoard(std::string_view titleTerm, std::string_view buttonTerm) {
    Node& board = kit::Dialog(GetNode(), titleTerm, {860, 650});
    thisButton = kit::TextButton(board, buttonTerm, At(anchor::bottom, {0, 22}, {240, 66}), kit::Tone::Red);
    return board;
}

Node& TutorialWindow::BuildPage(Node& board, std::string_view picture) {
    Node& page = AddRect(board, "Page");
    kit::Picture(page, picture, At(anchor::top, {0, -54}, {772, 345}));
    return page;
}

Label& TutorialWindow::BuildParagraph(Node& page, int column, int columnCount) {
    constexpr float pageWidth = 780;
    constexpr float gap = 8;
    const float pitch = pageWidth / static_cast<float>(columnCount);
    // Centres the card in its share of the width, measured from the page's middle. Two columns
    // have a pitch of 390, so their cards stand at -195 and 195, each 382 wide; a single card
    // stands at 0 and is 772 wide, like the picture.
    const float x = (static_cast<float>(column) + 0.5f) * pitch - pageWidth / 2;
    Node& card = kit::Slot(page, At(anchor::top, {x, -412}, {pitch - gap, 140}), kit::Surface::Paper);
    const kit::Style look = kit::style::paperProse.Sized(24);
    return kit::Value(card, "Paragraph", Fill(18, 8, 18, 8), columnCount > 1 ? look.Left() : look);
}
