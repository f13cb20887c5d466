/*
 * Checks what lies over the game or moves by itself: tips, the black mask, the joystick and two
 * small interface effects. Most checks ask whether a click would still reach a control beneath,
 * since a covering element may be visible without blocking input. The effects need no game and run
 * in a bare World, stepped by hand in tenths of a second.
 */
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "screens/interface_effects.h"
#include "screens/menu/ui_main_menu_panel.h"
#include "screens/menu/ui_maker_panel.h"
#include "support/game_fixture.h"

using namespace engine;
using VelkFrame::UISystem;

namespace {

class Overlays : public GameFixture {
protected:
    void SetUp() override {
        Start();
        Enter(GameData::sceneName_MainMenu);
    }
};

TEST_F(Overlays, TipsLetClicksThroughButTheBlackMaskDoesNot) {
    const UI_MainMenuPanel& menu = *Open<UI_MainMenuPanel>();
    // Enough of them to pile up over the buttons.
    for (int i = 0; i < 8; ++i) {
        UISystem::AddTipsTop("A tip", 1);
        UISystem::AddBeautifulTipsMiddle("A notice", "ui/icons/star", colors::yellow, 1);
    }
    UISystem::BGMNameDisplay("A track");
    Run(0.5f);
    EXPECT_TRUE(CanClick(*menu.newGameButton));
    EXPECT_TRUE(CanClick(*menu.exitButton));

    UISystem::BlackMaskStart(0.5f);
    Run(0.3f);
    // Asked 0.3 into a mask of 0.5, when it must still block; a further second leaves ample time
    // for it to go.
    EXPECT_FALSE(CanClick(*menu.newGameButton));
    Run(1);
    EXPECT_TRUE(CanClick(*menu.newGameButton));
}

TEST_F(Overlays, TheJoystickIsReachedThroughTheLowestLayerOnly) {
    Game().joystickGo->SetActive(true);
    Step();
    const Joystick& stick = *Game().joystickGo->GetInTree<Joystick>();
    EXPECT_TRUE(CanClick(stick));
    // Any window on a higher layer would do; this one opens on layer 3.
    UISystem::Show<UI_MakerPanel>();
    Step();
    EXPECT_FALSE(CanClick(stick));
}

TEST_F(Overlays, AHeldJoystickIsDrawnInThinRingsWhereverItIsPressed) {
    Game().joystickGo->SetActive(true);
    Step();
    const Joystick& stick = *Game().joystickGo->GetInTree<Joystick>();
    const Image& base = *stick.base->Get<Image>();
    const Image& knob = *stick.knob->Get<Image>();
    const auto press = [](PointerInput::Action action, Vec2 point) {
        Controls().Feed({action, 1, Canvas::ToScreen(point)});
    };
    // Taken before the press, because the base moves to wherever the finger lands and must return
    // here.
    const Vec2 atRest(stick.base->Position());

    // In the middle of the field, where the leader stands.
    press(PointerInput::Action::Down, {0, 0});
    // A pull by the full radius gives an axis value of 1.
    press(PointerInput::Action::Move, {stick.radius, 0});
    Step();
    EXPECT_LT(glm::length(Vec2(stick.base->Position())), 0.5f);
    EXPECT_NEAR(Controls().AxisRaw(kHorizontalAxis), 1, 0.01f);
    EXPECT_EQ(base.sprite, LoadSprite("ui/joystick_ring"));
    EXPECT_EQ(knob.sprite, LoadSprite("ui/joystick_knob_ring"));

    press(PointerInput::Action::Up, {stick.radius, 0});
    // A lifted finger also leaves the screen, so both events are sent.
    press(PointerInput::Action::Leave, {stick.radius, 0});
    Step();
    EXPECT_EQ(Vec2(stick.base->Position()), atRest);
    EXPECT_EQ(base.sprite, LoadSprite("ui/joystick_base"));
    EXPECT_EQ(knob.sprite, LoadSprite("ui/joystick_knob"));
}

TEST(InterfaceEffects, StartAfreshWheneverTheyAreEnabled) {
    World world;
    const auto run = [&world](int tenths) {
        for (int i = 0; i < tenths; ++i) world.Step(0.1f);
    };
    Node& node = Node::Create("Hint");
    // The odd x and z tell which parts of the position a restart restores: x stays 3, while z goes
    // from 7 to 0.
    node.LocalPosition() = {3, 100, 7};
    auto& group = node.Add<CanvasGroup>();
    node.Add<FlashUI>();
    node.Add<MoveUI>();
    run(5);

    node.SetActive(false);
    const float halfway = node.LocalPosition().y;
    // Spoilt on purpose while the node is off, so that the 1 found after enabling must come from
    // the restart.
    group.alpha = 0;
    run(3);
    EXPECT_GT(halfway, 100);
    EXPECT_EQ(node.LocalPosition().y, halfway);

    node.SetActive(true);
    // Back at 100 and not at the halfway height; otherwise the node would creep upwards each time
    // it is hidden in mid-move.
    EXPECT_EQ(node.LocalPosition(), Vec3(3, 100, 0));
    EXPECT_EQ(group.alpha, 1);
    run(10);
    // The node rises by 20 in the first second and sinks back in the next.
    EXPECT_NEAR(node.LocalPosition().y, 120, 0.01f);
    run(10);
    EXPECT_NEAR(node.LocalPosition().y, 100, 0.01f);
}

}  // namespace
