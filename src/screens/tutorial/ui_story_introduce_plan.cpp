/*
 * Loads the story's pictures and paragraphs when shown, then types out page 0 while a click
 * anywhere finishes the typing at once. isOver joins the two ways to the end: Anim clears it, and
 * either the tween's completion or Click sets it.
 */
#include "screens/tutorial/ui_story_introduce_plan.h"

#include "data/gamedata/story.h"
#include "framework/res/res_system.h"
#include "screens/kit/kit.h"

using namespace engine;
using VelkFrame::ResSystem;

namespace {

constexpr float kSecondsPerCharacter = 0.1f;

}  // namespace

void UI_StoryIntroducePlan::Build(Node& node) {
    auto& self = node.Add<UI_StoryIntroducePlan>();
    Node& board = kit::Dialog(node, "Teach/StoryTitle", {900, 650});
    self.image = kit::Icon(board, "", At(anchor::top, {0, -56}, {800, 400}));
    self.text = kit::Value(board, "Paragraph", Fill(52, 478, 52, 34),
                           kit::style::paperProse.Sized(26).Aligned(anchor::topLeft));
    self.thisButton = kit::Bare(node, "Anywhere", Fill());
}

void UI_StoryIntroducePlan::OnCreate() {
    kit::WireSounds(*thisButton, 1, 1);
}

void UI_StoryIntroducePlan::OnShow() {
    UI_WindowBase::OnShow();
    for (const std::string_view picture : GameData::storyPics) imaList.push_back(ResSystem::LoadAsset<Sprite>(picture));
    for (const std::string_view paragraph : GameData::storyIntroduces) contentList.emplace_back(paragraph);
    nowCount = 0;
    Anim();
    thisButton->onClick.AddListener([this] { Click(); });
}

void UI_StoryIntroducePlan::OnClose() {
    UI_WindowBase::OnClose();
    // Gives back each sprite that OnShow loaded, last first, and leaves the list empty.
    for (; !imaList.empty(); imaList.pop_back()) ResSystem::UnloadAsset(imaList.back());
    thisButton->onClick.RemoveAllListeners();
}

void UI_StoryIntroducePlan::Anim() {
    const auto page = static_cast<std::size_t>(nowCount);
    isOver = false;
    image->sprite = imaList.at(page);
    // The full text goes in first, as the typing time comes from the label's character count: 50
    // characters take 5 seconds.
    text->SetText(contentList.at(page));
    const float seconds = kSecondsPerCharacter * static_cast<float>(text->CharacterCount());
    tw = TweenText(*text, contentList.at(page), seconds).SetEase(Ease::Linear).OnComplete([this] { isOver = true; });
}

void UI_StoryIntroducePlan::Click() {
    if (isOver) return;
    // The tween must stop before the text is set, or it would go on writing its partial text over
    // the full paragraph.
    tw.Kill();
    text->SetText(contentList.at(static_cast<std::size_t>(nowCount)));
    isOver = true;
}
