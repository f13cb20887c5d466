/*
 * Steps through five pages by switching on one at a time. Build makes all of them up front, OnShow
 * goes back to page 1 and fills in the translated texts, and a press raises id and lets GoSet
 * apply it. On page 5 the press closes the window and tells the GameManager instead.
 */
#include "screens/tutorial/ui_teaching01_panel.h"

#include "engine/text/localisation.h"
#include "flow/game/game_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/ui/ui_system.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

/// A gem for each page, lit up to this one.
void BuildPageMarks(Node& page, int number) {
    Node& marks = AddRect(page, "Marks", At(anchor::bottomRight, {-70, 42}, {160, 30}));
    marks.Add<RowLayout>();
    for (int mark = 1; mark <= UI_Teaching01Panel::kPageCount; ++mark) {
        // On page 2, marks 1 and 2 are lit and 3 to 5 are not.
        kit::Icon(marks, mark <= number ? "ui/gem_on" : "ui/gem_off", Centred({0, 0}, Vec2(30)));
    }
}

}  // namespace

void UI_Teaching01Panel::Build(Node& node) {
    auto& self = node.Add<UI_Teaching01Panel>();
    Node& board = self.BuildBoard("Teach/Title", "Teach/Next");
    int number = 0;
    // The pointers let the loop fill the members themselves. Their order decides picture and
    // marks, so pic03 gets teach_3 and three lit gems.
    for (Ref<Node>* page : {&self.pic01, &self.pic02, &self.pic03, &self.pic04, &self.pic05}) {
        *page = BuildPage(board, "pictures/teach_" + std::to_string(++number));
        BuildPageMarks(**page, number);
    }
    self.text01 = BuildParagraph(*self.pic01);
    self.text02 = BuildParagraph(*self.pic02, 0, 2);
    self.text03 = BuildParagraph(*self.pic02, 1, 2);
    self.text04 = BuildParagraph(*self.pic03);
    self.text05 = BuildParagraph(*self.pic04, 0, 2);
    self.text06 = BuildParagraph(*self.pic04, 1, 2);
    self.text07 = BuildParagraph(*self.pic05, 0, 2);
    self.text08 = BuildParagraph(*self.pic05, 1, 2);
}

void UI_Teaching01Panel::OnShow() {
    TutorialWindow::OnShow();
    id = 1;
    GoSet();
    int number = 0;
    for (const auto& text : {text01, text02, text03, text04, text05, text06, text07, text08}) {
        // The keys run from Teach/01 to Teach/08; the fixed 0 fits single digits only.
        text->SetText(Translate("Teach/0" + std::to_string(++number)));
    }
}

void UI_Teaching01Panel::GoSet() {
    if (id < 1 || id > kPageCount) return;
    int number = 0;
    // The count rises for hidden pages too, so id 3 matches at pic03 alone.
    for (const auto& page : {pic01, pic02, pic03, pic04, pic05}) page->SetActive(++number == id);
}

void UI_Teaching01Panel::ButtonEvent() {
    if (id >= kPageCount) {
        VelkFrame::UISystem::Close<UI_Teaching01Panel>();
        GameManager::Instance->Teaching01Left();
        return;
    }
    ++id;
    GoSet();
    AudioManager::Instance->PageSoundOnShot();
}
