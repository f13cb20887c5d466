/*
 * Drives an event bus whose listeners are kept under a name, and checks call order, removal and
 * argument types. Listeners leave their mark in the fixture's string, and Trigger sends the event
 * and hands that string back emptied. An expectation such as "aba" is therefore the exact sequence
 * of calls from one trigger, with nothing left over from the one before.
 */
#include <cstdint>

#include "framework/event/event_module.h"
#include "framework/framework_fixture.h"

namespace VelkFrame {
namespace {

// Has no operator==, yet removal must find a registered copy through an equal one, so the members
// alone have to tell two of them apart.
struct Letter {
    void operator()() const { *calls += static_cast<char>(letter); }

    std::string* calls;
    /// As wide as the pointer, so that no padding lies between them.
    std::intptr_t letter;
};

class EventTest : public testing::Test {
public:
    void Text(const std::string& text) { calls += text; }
    void SwapAForB() {
        // A second Bind of the same method and object has to match the registered one. Taking
        // itself off makes this a listener that runs once.
        bus.RemoveEventListener("event", Bind<&EventTest::SwapAForB>(this));
        bus.RemoveEventListener("event", a);
        bus.AddEventListener("event", b);
    }
    std::string Trigger(const auto&... args) {
        bus.EventTrigger("event", args...);
        return std::exchange(calls, {});
    }

    EventModule bus;
    std::string calls;
    const Letter a{&calls, 'a'};
    const Letter b{&calls, 'b'};
};

TEST_F(EventTest, CallsInOrderAndRemovesTheLatestRegistration) {
    EXPECT_EQ(Trigger(), "");
    bus.AddEventListener("event", a);
    bus.AddEventListener("event", b);
    bus.AddEventListener("event", a);
    bus.AddEventListener("Event", b);
    EXPECT_EQ(Trigger(), "aba");
    // Two copies of a are registered. Dropping the later one turns "aba" into "ab"; dropping the
    // earlier one would give "ba".
    bus.RemoveEventListener("event", a);
    EXPECT_EQ(Trigger(), "ab");
    bus.Clear();
    EXPECT_EQ(Trigger(), "");
}

TEST_F(EventTest, ChangesDuringATriggerCountFromTheNext) {
    bus.AddEventListener("event", Bind<&EventTest::SwapAForB>(this));
    bus.AddEventListener("event", a);
    // The swap runs first and removes a, but the trigger under way still calls a and does not yet
    // call b.
    EXPECT_EQ(Trigger(), "a");
    EXPECT_EQ(Trigger(), "b");
}

TEST_F(EventTest, AnEntryMayBeDroppedAndReusedWhileItRuns) {
    bus.AddEventListener("event", [this] {
        // Removes the name whose listener is running. The lambda still reads its captured this
        // afterwards, so its storage has to outlive the removal, even when "other" is registered
        // meanwhile. The nested trigger adds "b", then the outer one goes on to a.
        bus.RemoveEvent("event");
        bus.AddEventListener("other", b);
        bus.EventTrigger("other");
    });
    bus.AddEventListener("event", a);
    EXPECT_EQ(Trigger(), "ba");
    EXPECT_EQ(Trigger(), "");
}

TEST_F(EventTest, ANameKeepsItsArgumentTypesUntilItIsRemoved) {
    const auto text = Bind<&EventTest::Text>(this);
    bus.AddEventListener("event", a);
    bus.RemoveEventListener("event", a);
    // No listener is left, but the name still stands for an event without arguments.
    EXPECT_THROW(Trigger(1.0f), std::invalid_argument);
    EXPECT_THROW(bus.AddEventListener("event", text), std::invalid_argument);
    EXPECT_THROW(bus.RemoveEventListener("event", text), std::invalid_argument);

    bus.RemoveEvent("event");
    bus.AddEventListener("event", text);
    bus.AddEventListener("event", [this](std::string_view view) { calls += view; });
    // Both listeners run per trigger, hence the doubled letters. The operands of + may be
    // evaluated in any order, which is harmless because each call returns just its own letters.
    EXPECT_EQ(Trigger("x") + Trigger(std::string("y")) + Trigger(std::string_view("z")), "xxyyzz");

    bus.RemoveEvent("event");
    bus.AddEventListener("event", [this](int count, char letter) { calls.append(count, letter); });
    EXPECT_EQ(Trigger(3, 'c'), "ccc");
}

}  // namespace
}  // namespace VelkFrame
