/*
 * Drives the UI with fed pointer and key input and compares what components write to the console.
 * Input given to Feed or FeedKey takes effect in the Step that follows, and Take then hands over
 * the lines logged since the last Take. The rects of a test hang below one canvas node that the
 * fixture makes, where a later sibling lies in front of an earlier one and gets the tap or the key
 * first.
 */
#include "engine/engine_fixture.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/shortcut.h"
#include "engine/ui/toggle.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Action = PointerInput::Action;

namespace {

// The name is looked up by the number of the kind, so the array has to keep the enum's order; at()
// throws for a number past the eighth.
struct Listener : Component {
    void OnPointer(const PointerEvent& event) override {
        static constexpr std::array names{"enter", "exit", "down", "up", "click", "begin", "drag", "end"};
        console::Log(names.at(static_cast<std::size_t>(event.kind)));
    }
};

class Pointers : public EngineFixture {
protected:
    // Points are given in canvas units and turned into screen ones here. Each record gets a step,
    // and thus a frame, of its own.
    void Do(Action action, Vec2 point, int pointer = 0) {
        Controls().Feed({action, pointer, Canvas::ToScreen(point)});
        Step();
    }
    void Tap(Vec2 point, int pointer = 0) {
        Do(Action::Down, point, pointer);
        Do(Action::Up, point, pointer);
    }

    Node& canvas = Node::Create("canvas").Add<Canvas>().GetNode();
};

TEST_F(Pointers, AllEightEventsComeInOrderAndACoverStopsThem) {
    AddRect(canvas, "pad", Centred({0, 0}, {100, 100})).Add<Listener>();
    Tap({0, 0});
    EXPECT_THAT(Take(), ElementsAre("enter", "down", "up", "click"));
    Do(Action::Down, {0, 0});
    // The pad reaches 50 units from its centre, so 200 is outside: the pointer exits, yet the drag
    // still goes to the pad that was pressed. The press brought no second enter, as the pointer
    // had stayed inside, and the release outside brings no click.
    Do(Action::Move, {200, 0});
    Do(Action::Up, {200, 0});
    EXPECT_THAT(Take(), ElementsAre("down", "exit", "begin", "drag", "up", "end"));

    AddRect(canvas, "cover").Add<Image>().raycastTarget = true;
    Tap({0, 0});
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Pointers, WhoeverListensToAButtonHearsTheClickThatDestroysIt) {
    Node& close = AddRect(canvas, "close", Centred({0, 0}, {100, 100}));
    // The callback destroys the node that holds the Listener too, so the Listener has to hear the
    // click before the callback runs.
    close.Add<Button>().onClick.AddListener([&] { close.DestroyNow(); });
    close.Add<Listener>();
    Tap({0, 0});
    EXPECT_THAT(Take(), ElementsAre("enter", "down", "up", "click"));
    EXPECT_EQ(canvas.ChildCount(), 0);
}

TEST_F(Pointers, TheJoystickKeepsItsFingerWhileAnotherPressesAButton) {
    BuildScope scope;
    auto& stick = AddRect(canvas, "stick").Add<Joystick>();
    stick.base = stick.GetNode().AddChild("base");
    stick.knob = stick.base->AddChild("knob");
    auto& pause = AddRect(canvas, "pause", At(anchor::topRight, {0, 0}, {80, 80})).Add<Button>();
    pause.onClick.AddListener([&] {
        console::Log(std::to_string(Controls().AxisRaw(kHorizontalAxis)));
        pause.GetNode().DestroyNow();
    });
    scope.Finish();

    Do(Action::Down, {-300, 0}, 1);
    EXPECT_TRUE(Controls().AnyKeyWentDown());
    Do(Action::Move, {-500, 0}, 1);
    EXPECT_FALSE(Controls().AnyKeyWentDown());
    // On a canvas of 1280 by 720 this is the centre of the 80 by 80 button: 640 - 40 and 360 - 40.
    // The callback logs the axis as the click comes, which shows finger 1 still holding the stick
    // at -1.
    Tap({600, 320}, 2);
    EXPECT_THAT(Take(), ElementsAre("-1.000000"));
    // A second finger must neither take the stick over nor centre it.
    Tap({0, 0}, 2);
    EXPECT_EQ(Controls().AxisRaw(kHorizontalAxis), -1);

    Controls().FeedKey(Key::D, true);
    // The stick has to let go of its -1 although finger 1 was not lifted; the held key alone then
    // gives 1.
    stick.GetNode().SetActive(false);
    Step();
    EXPECT_EQ(Controls().AxisRaw(kHorizontalAxis), 1);
}

TEST_F(Pointers, AKeyClicksTheFrontmostOfItsControlsThatATapWouldReach) {
    struct Logged : Component {
        explicit Logged(std::string_view controlName) : name(controlName) {}
        void OnPointer(const PointerEvent& event) override {
            if (event.kind == PointerEvent::Kind::Click) console::Log(name + " heard the click");
        }
        std::string name;
    };
    const auto addControl = [](Node& parent, std::string_view name, const Placement& placement) -> Node& {
        Node& node = AddRect(parent, name, placement);
        node.Add<Button>().onClick.AddListener([name] { console::Log(std::string(name)); });
        node.Add<Shortcut>(Key::Escape);
        node.Add<Logged>(name);
        return node;
    };
    addControl(canvas, "pause", At(anchor::topRight, {0, 0}, {64, 64}));
    Node& window = AddRect(canvas, "window", Centred({0, 0}, {400, 300}));
    Node& close = addControl(window, "close", At(anchor::topRight, {0, 0}, {64, 64}));
    // Press and release arrive within one frame, and the click must come all the same.
    const auto press = [&](Key key) {
        Controls().FeedKey(key, true);
        Controls().FeedKey(key, false);
        Step();
        return Take();
    };
    // The listener's line stands first although its component was added after the button.
    EXPECT_THAT(press(Key::Escape), ElementsAre("close heard the click", "close"));
    EXPECT_THAT(press(Key::D), IsEmpty());

    Node& cover = AddRect(canvas, "mask beneath the window");
    cover.Add<Image>().raycastTarget = true;
    // The order becomes pause, cover, window: the cover lies over the pause button but under the
    // window.
    cover.SetSiblingIndex(window.SiblingIndex());
    close.SetActive(false);
    EXPECT_THAT(press(Key::Escape), IsEmpty()) << "the window has no close button, and covers the pause button";

    cover.SetActive(false);
    window.SetActive(false);
    EXPECT_THAT(press(Key::Escape), ElementsAre("pause heard the click", "pause"));
}

TEST_F(Pointers, AGroupKeepsExactlyOneToggleOnWhereverTheLayoutPutsThem) {
    Node& row = AddRect(canvas, "row", At(anchor::topRight, {0, 0}, {400, 100}));
    row.Add<RowLayout>(20.f, anchor::right);
    auto& group = row.Add<ToggleGroup>();
    std::array<Toggle*, 2> toggles{};
    for (Toggle*& toggle : toggles) {
        // Both toggles are given the same place, so it is the layout that has to part them.
        toggle = &AddRect(row, "toggle", Centred({0, 0}, {80, 80})).Add<Toggle>();
        toggle->group = group;
    }
    toggles[0]->SetOn(true);
    // With a canvas 720 units high this shape makes it 1680 wide, and the row ends at 840. Packed
    // to the right with a gap of 20, the second toggle is centred on 800 and the first on 700.
    world.Resize({2520, 1080});
    Tap({800, 310});
    // This tap finds the toggle on already and must not turn it off, which would leave the group
    // with none.
    Tap({800, 310});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    Tap({700, 310});
    EXPECT_TRUE(toggles[0]->IsOn());
}

}  // namespace
