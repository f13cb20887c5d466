/*
 * Plays the ending as a chain in which each tween starts the next step. Init clears the panel and
 * fades in the picture, TypeContent then types the text, and OfferSettlement finally shows the
 * button and, if a new level was opened, its notice. The boss notice is not part of this chain: it
 * waits for a call to KillBossAnim. What is shown depends on flags and amounts in EndManager,
 * which must be set beforehand. UnInit stops the chain wherever it has got to.
 */
#include "screens/scenepanels/ui_end_panel.h"

#include "engine/graphics/particle_system.h"
#include "engine/text/localisation.h"
#include "flow/scenes/end_manager.h"
#include "flow/sound/audio_manager.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 3;
// With the fade before it, the button appears about 3 + 20 = 23 seconds after Init.
constexpr float kTypingSeconds = 20;

// At 7 petals a second, each living 4 to 7 seconds, roughly 28 to 49 are in the air at once.
void AddPetals(Node& picture) {
    AddRect(picture, "Petals", Centred({-120, 200}, {0, 0}))
        .Add<ParticleSystem>(ParticleSettings{.sprite = LoadSprite("effects/petal"),
                                              .rate = 7,
                                              .loop = true,
                                              .area = {860, 180},
                                              .lifetime = {4, 7},
                                              .speed = {35, 70},
                                              .direction = {-55, -20},
                                              .spin = {-90, 90},
                                              .size = {12, 22}})
        .Play();
}

/// A line of good news at the top of the screen. Gives its number; the plate is that label's parent.
Label& AddNotice(Node& panel, float y, std::string_view icon, std::string_view term) {
    Node& plate = kit::Plate(panel, At(anchor::top, {0, y}, {400, 60}));
    kit::Icon(plate, icon, At(anchor::left, {16, 1}, Vec2(40)));
    kit::Caption(plate, term, Fill(64, 8, 80, 10), kit::style::label.Sized(26));
    return kit::Value(plate, "Number", At(anchor::right, {-14, 1}, {64, 44}),
                      kit::style::number.Sized(32).Coloured(kit::palette::gold));
}

}  // namespace

UI_EndPanel& UI_EndPanel::Build(Node& node) {
    auto& panel = node.Add<UI_EndPanel>();
    Node& picture = kit::Backdrop(node, "pictures/ending").GetNode();
    AddPetals(picture);
    // The petals are children of the picture, so this group fades them with it. The text, button
    // and notices belong to the panel's own node and are not affected.
    panel.picCg = picture.Add<CanvasGroup>();
    panel.picCg->alpha = 0;

    panel.contentText = kit::Value(node, "Content", At(anchor::bottom, {0, 90}, {920, 132}),
                                   kit::style::title.Sized(25).Coloured(kit::palette::white).Wrapped());
    panel.settlementButton =
        kit::TextButton(node, "End/Settlement", At(anchor::bottom, {0, 12}, {300, 72}), kit::Tone::Red);

    panel.unlockLvText = AddNotice(node, -24, "ui/icons/flame", "End/Unlocked");
    // The label's parent is the plate, so a group there fades the plate, icon, words and number as
    // one.
    panel.unLockCg = panel.unlockLvText->GetNode().Parent()->Add<CanvasGroup>();
    panel.killBossAwardText = AddNotice(node, -92, "ui/icons/coin", "End/BossAward");
    panel.killBossCg = panel.killBossAwardText->GetNode().Parent()->Add<CanvasGroup>();
    return panel;
}

void UI_EndPanel::OnCreate() {
    // Only the sounds are wired here; the click itself gets its listener in Init.
    kit::WireSounds(*settlementButton, 3, 3);
}

void UI_EndPanel::Init(int openMaxLv) {
    settlementButton->GetNode().SetActive(false);
    unLockCg->alpha = 0;
    killBossCg->alpha = 0;
    contentText->SetText("");
    unlockLvText->SetText(std::to_string(openMaxLv));
    // Each plate is made active or not here, but both stay transparent until their own fade is
    // started. The flags are read at this moment, so they must be final before Init.
    unLockCg->GetNode().SetActive(EndManager::Instance->isOpenNewLv);
    killBossCg->GetNode().SetActive(EndManager::Instance->isKilledBoss);

    TweenFade(*picCg, 1, kFadeSeconds).OnComplete([this] { TypeContent(); });
    AudioManager::Instance->EndFireSoundOnShot();
    settlementButton->onClick.AddListener([] { EndManager::Instance->OpenSettlementPanel(); });
}

void UI_EndPanel::TypeContent() {
    TweenText(*contentText, Translate("End/TestContent"), kTypingSeconds).SetEase(Ease::Linear).OnComplete([this] {
        OfferSettlement();
    });
    AudioManager::Instance->EndContentSoundOnShot();
}

void UI_EndPanel::OfferSettlement() {
    settlementButton->GetNode().SetActive(true);
    // The same flag decided in Init whether the plate is active, so the sound is not played for a
    // notice that cannot be seen.
    if (EndManager::Instance->isOpenNewLv) UnLockedAnim();
}

void UI_EndPanel::UnInit() {
    // The tweens are stopped before the values are reset, since one still running would write over
    // them on its next step.
    KillTweens(*picCg);
    KillTweens(*contentText);
    KillTweens(*unLockCg);
    KillTweens(*killBossCg);
    settlementButton->GetNode().SetActive(false);
    unLockCg->alpha = 0;
    contentText->SetText("");
}

void UI_EndPanel::UnLockedAnim(std::function<void()> action) {
    // The sound starts with the fade, but the action runs only when the fade has ended, 3 seconds
    // later.
    TweenFade(*unLockCg, 1, kFadeSeconds).OnComplete(std::move(action));
    AudioManager::Instance->EndLockedSoundOnShot();
}

void UI_EndPanel::KillBossAnim(std::function<void()> action) {
    // The award is read when the notice starts, not in Init, so the sum must be known before this
    // call.
    killBossAwardText->SetText(std::to_string(EndManager::Instance->killBossAwardMoney));
    TweenFade(*killBossCg, 1, kFadeSeconds).OnComplete(std::move(action));
    AudioManager::Instance->BossAwardSoundOnShot();
}
