/*
 * Follows the tips, the black mask and the music banner through their fades. Each test starts one
 * through UISystem's static functions, steps the world by fixed times and compares the alpha
 * values with the expected course. The objects are looked up in the areas that the fixture's
 * interface provides.
 */
#include "engine/time/clock.h"
#include "framework/framework_fixture.h"
#include "framework/ui/ui_beatuiful_tips.h"
#include "framework/ui/ui_bgm_name_pre.h"
#include "framework/ui/ui_black_mask_pre.h"
#include "framework/ui/ui_tips_item.h"

namespace VelkFrame {
namespace {

using OverlayTest = FrameworkTest;

/// Half of a fade.
constexpr float kFrame = 0.05f;

TEST_F(OverlayTest, ATipFadesWhileTheGameIsPausedAndIsUsedAgain) {
    engine::Time().timeScale = 0;
    UISystem::AddTipsBottom("first", 2 * kFrame);
    const UITipsItem& tip = *ui->UITipsItemParentBottom->GetInTree<UITipsItem>();
    std::vector<float> alphas;
    // Samples before each step. Two steps fade in (0, 0.5, 1), two hold for the 0.1 seconds asked
    // for, and two fade out through 0.5 until the node turns inactive. The limit of 20 ends the
    // loop if the tip stays.
    for (; tip.GetNode().IsActive() && alphas.size() < 20; Step(1, kFrame)) {
        EXPECT_EQ(tip.infoText->color.a, tip.bg->color.a);
        alphas.push_back(tip.bg->color.a);
    }
    EXPECT_THAT(alphas, ElementsAre(0, 0.5f, 1, 1, 1, 0.5f));

    UISystem::AddTipsTop("second", 0);
    // The old reference now shows the second text under another parent, so the node was parked and
    // reused, not created anew.
    EXPECT_EQ(tip.GetNode().Parent(), ui->UITipsItemParentTop);
    EXPECT_EQ(tip.infoText->Text(), "second");
}

TEST_F(OverlayTest, TheMiddleTipTakesItsIconFromTheGame) {
    engine::Sprite star;
    star.box = {{0, 0}, {30, 20}};
    ui->tipIcon = [&star](std::string_view name) { return name == "star" ? &star : nullptr; };
    UISystem::AddBeautifulTipsMiddle("unlocked", "star", engine::colors::yellow, 0);
    const UIBeatuifulTips& tip = *ui->UITipsItemParentMiddle->GetInTree<UIBeatuifulTips>();
    EXPECT_EQ(tip.icon->GetNode().Get<engine::UiRect>()->size, star.Size());
    EXPECT_EQ(tip.iconBg->color, engine::colors::yellow);
    EXPECT_EQ(tip.cg->alpha, 0);
    // With a hold of 0, two frames bring the notice to full alpha and the next two take it away.
    Step(2, kFrame);
    EXPECT_EQ(tip.cg->alpha, 1);
    Step(2, kFrame);
    EXPECT_FALSE(tip.GetNode().IsActive());
}

TEST_F(OverlayTest, TheMaskCallsBackAtFullBlackAndAtTheEnd) {
    std::vector<float> alphas;
    // Reads the mask from inside the callback, so the mask still has to exist when the final one
    // runs. It is gone from the area afterwards.
    const auto note = [&] { alphas.push_back(ui->blackMaskArea->GetInTree<UIBlackMaskPre>()->bg->color.a); };
    UISystem::BlackMaskStart(1, note, note);
    // Twenty frames make one second, by which the first callback has run but not the second. Ten
    // more frames cover the rest.
    Step(20, kFrame);
    EXPECT_THAT(alphas, ElementsAre(1));
    Step(10, kFrame);
    EXPECT_THAT(alphas, ElementsAre(1, 0));
    EXPECT_EQ(ui->blackMaskArea->ChildCount(), 0);
}

TEST_F(OverlayTest, TheBannerFadesInHoldsAndFadesOut) {
    UISystem::BGMNameDisplay("Dusk");
    std::vector<float> alphas;
    // Four steps of 0.25 make one second, so the samples are taken at 0 to 6 seconds: dark at the
    // start, full from 1 to 5 and dark again at 6.
    for (int second = 0; second < 7; ++second, Step(4, 0.25f)) alphas.push_back(ui->bgmPre->cg->alpha);
    EXPECT_THAT(alphas, ElementsAre(0, 1, 1, 1, 1, 1, 0));
    EXPECT_EQ(ui->bgmPre->musicNameText->Text(), "Dusk");
}

}  // namespace
}  // namespace VelkFrame
