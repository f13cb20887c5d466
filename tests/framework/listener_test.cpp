/*
 * Checks the listeners that are attached to a node and keyed by an event number, along with the
 * built-in events for destruction, contacts and the pointer. Actions append words to the fixture's
 * string, and Calls returns and empties it, so the expected text gives both which actions ran and
 * in what order. Pointer tests share Swipe, which feeds one whole gesture and then steps the
 * world.
 */
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"
#include "framework/framework_fixture.h"
#include "framework/listener/velk_event_listener_extend.h"
#include "framework/res/res_system.h"

namespace VelkFrame {
namespace {

using engine::Node;
using Extend = VelkEventListenerExtend;

constexpr int kCustom = 7;

class ListenerTest : public FrameworkTest {
public:
    // Shows both sources of its arguments: the event's data gives the count and the value stored
    // at registration gives the letter. Data 2 with 'a' appends "aa".
    void Note(int data, char letter) { calls.append(data, letter); }
    // The returned action takes no parameters although the events it is used for carry data, so it
    // also covers actions that ignore what they are passed. It keeps the bare pointer, so the word
    // has to outlive it, as a literal does.
    auto Noting(const char* word) {
        return [this, word] { calls += word; };
    }
    std::string Calls() { return std::exchange(calls, {}); }
    /// Presses in the middle of the screen, drags a little, lets go and leaves.
    void Swipe() {
        using enum engine::PointerInput::Action;
        engine::Controls().Feed({Down, 1, {640, 360}});
        // The release is 20 units to the right of the press, and all four inputs are fed before
        // the single step.
        for (const auto action : {Move, Up, Leave}) engine::Controls().Feed({action, 1, {660, 360}});
        Step();
    }

    // Created after the base class has built the world, which a node needs.
    Node& node = Node::Create("Thing");
    std::string calls;
};

TEST_F(ListenerTest, ARemovalTakesTheFirstRegistrationWhateverItsArgument) {
    const auto note = Bind<&ListenerTest::Note>(this);
    Extend::AddEventListener<int>(node, kCustom, note, 'a');
    Extend::AddEventListener<int>(node, kCustom, Noting("-"));
    Extend::AddEventListener<int>(node, kCustom, note, 'b');
    Extend::TriggerCustomEvent(node, kCustom, 2);
    EXPECT_EQ(Calls(), "aa-bb");
    // The removal names the method but not the stored letter, so it matches both notes and takes
    // the earlier one, 'a'. With data 1, the rest gives "-b".
    Extend::RemoveEventListener<int>(node, kCustom, note);
    Extend::TriggerCustomEvent(node, kCustom, 1);
    EXPECT_EQ(Calls(), "-b");
}

TEST_F(ListenerTest, ANumberKeepsItsDataTypeUntilItIsRemoved) {
    // Removing from a node without a listener has to be harmless and must not add the component.
    Extend::RemoveAllListener(node);
    EXPECT_EQ(node.Get<VelkEventListener>(), nullptr);
    Extend::AddEventListener<int>(node, kCustom, Noting("int"));
    Extend::AddEventListener<int>(node, kCustom + 1, Noting("other"));
    EXPECT_THROW(Extend::TriggerCustomEvent(node, kCustom, 1.0f), std::invalid_argument);
    EXPECT_THROW(Extend::AddEventListener<float>(node, kCustom, Noting("float")), std::invalid_argument);

    // Clears one number and the data type tied to it, after which float is accepted. The
    // neighbouring number keeps its int action, as "other" shows.
    Extend::RemoveAllListener(node, kCustom);
    Extend::AddEventListener<float>(node, kCustom, Noting("float "));
    Extend::TriggerCustomEvent(node, kCustom, 1.0f);
    Extend::TriggerCustomEvent(node, kCustom + 1, 1);
    EXPECT_EQ(Calls(), "float other");
}

TEST_F(ListenerTest, AnActionMayChangeTheTableWhileItRuns) {
    Extend::AddEventListener<int>(node, kCustom, [this] {
        // Twenty new numbers make the table grow while one of its actions is running.
        for (int number = 100; number < 120; ++number) Extend::AddEventListener<int>(node, number, Noting("?"));
        // Unlike on the event bus, an action added during a trigger runs in that same trigger.
        // This one then removes all listeners, so the action added after it is not reached, while
        // its own captured this has to stay readable for the next statement.
        Extend::AddEventListener<int>(node, kCustom, [this] {
            Extend::RemoveAllListener(node);
            calls += "added";
        });
        Extend::AddEventListener<int>(node, kCustom, Noting("removed"));
    });
    Extend::TriggerCustomEvent(node, kCustom, 0);
    EXPECT_EQ(Calls(), "added");
}

TEST_F(ListenerTest, DestructionRaisesTheReleaseFirstAlsoWhileParked) {
    Extend::OnDestroy(node, [this](Node& destroyed) { calls += destroyed.name; });
    Extend::OnReleaseAddressableAsset(node, Noting("release "));
    // A parked node still has to raise both events. Release comes first although it was registered
    // second.
    ResSystem::PushGameObjectInPool(node);
    node.DestroyNow();
    EXPECT_EQ(Calls(), "release Thing");
}

TEST_F(ListenerTest, ContactsReachTheirActions) {
    const auto& collider = node.Add<engine::CircleCollider>();
    Extend::OnTriggerEnter2D(collider, [this](engine::Collider& other) { calls += other.GetNode().name; });
    Extend::OnTriggerStay2D(collider, Noting(" stay"));
    Extend::OnTriggerExit2D(collider, Noting(" exit"));
    Node& other = Node::Create("Other");
    other.Add<engine::CircleCollider>();
    // The circles start in the same place, which gives the enter and at least one stay. Moving one
    // of them 5 units away ends the contact. The pattern leaves the number of stays open.
    Step(2, 0.021f);
    other.SetPosition({5, 0, 0});
    Step(1, 0.021f);
    EXPECT_THAT(Calls(), testing::MatchesRegex("Other( stay)+ exit"));
}

TEST_F(ListenerTest, PointerEventsReachTheirActions) {
    Node& area = engine::AddRect(ui->GetNode(), "Area");
    Extend::OnMouseEnter(area, Noting("enter "));
    Extend::OnClickDown(area, Noting("down "));
    Extend::OnBeginDrag(area, Noting("begin "));
    Extend::OnDrag(area, Noting("drag "));
    Extend::OnClickUp(area, Noting("up "));
    Extend::OnEndDrag(area, Noting("end "));
    Extend::OnClick(area, Noting("click "));
    Extend::OnMouseExit(area, Noting("exit"));
    Swipe();
    // The small drag does not cancel the click, which follows the end of the drag and precedes the
    // exit.
    EXPECT_EQ(Calls(), "enter down begin drag up end click exit");
}

TEST_F(ListenerTest, AListenerWithoutPointerActionsLeavesPressesToTheButtonAbove) {
    Node& button = engine::AddRect(ui->GetNode(), "Button");
    button.Add<engine::Button>().onClick.AddListener(Noting("click"));
    // The picture lies on the button and has a listener, but for destruction alone. If any
    // listener caught presses, the button's click would be lost.
    Extend::OnDestroy(engine::AddRect(button, "Picture"), [] {});
    Swipe();
    EXPECT_EQ(Calls(), "click");
}

}  // namespace
}  // namespace VelkFrame
