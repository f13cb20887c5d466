#include <optional>

#include "engine/core/slot_table.h"
#include "engine/engine_fixture.h"
#include "engine/physics/physics.h"
#include "engine/time/routines.h"
#include "engine/time/tween.h"

using namespace engine;

namespace {

using Handles = EngineFixture;

struct Part : Component {};

struct Record {
    int value = 0;
};

/// What the plain tables of these tests hand out handles for.
struct Kept;

/// Whether `table.Give(id)` compiles.
template <class Table, class Id>
constexpr bool kGivesBack = requires(Table& table, Id id) { table.Give(id); };
static_assert(kGivesBack<HandleTable<Kept>, Handle<Kept>> && kGivesBack<SlotTable<Record>, Handle<Record>>);
static_assert(!kGivesBack<HandleTable<Kept>, Handle<Record>> && !kGivesBack<SlotTable<Record, Kept>, Handle<Record>>,
              "a handle fits only a table of its kind");
/// Whether a world's object table takes a core's handle, which shares its first slots and generations.
template <class W>
constexpr bool kObjectsTakeACore = requires(W& world) { world.Objects().Give(world.Cores().Life(0)); };
static_assert(!kObjectsTakeACore<World>);
static_assert(sizeof(Handle<Object>) == 2 * sizeof(std::uint32_t) && std::is_trivially_copyable_v<Handle<Object>>);

/// The cores of a root and its children, in the order in which they were made.
std::vector<std::uint32_t> CoresOf(const Node& root) {
    std::vector<std::uint32_t> cores{root.CoreIndex()};
    for (const auto& child : root.Children()) cores.push_back(child->CoreIndex());
    return cores;
}

TEST_F(Handles, ATreeMadeAgainAfterATeardownLiesInTheOrderOfMaking) {
    Node::Create("before");
    for (int round = 0; round < 3; ++round) {
        Node& root = Node::Create("root");
        for (int i = 0; i < 5; ++i) root.AddChild("child");
        const std::vector<std::uint32_t> cores = CoresOf(root);
        for (std::size_t i = 1; i < cores.size(); ++i) EXPECT_EQ(cores[i], cores[i - 1] + 1) << "round " << round;
        // Also when they were given back in another order than that of their making.
        if (round == 1) root.Child(0).SetAsLastSibling();
        root.DestroyNow();
        Step();
    }
}

TEST_F(Handles, ALifeRefEndsWhenItsNodeIsParkedOrDestroyedAndAPlainRefOnlyWhenDestroyed) {
    Node& node = Node::Create("pooled");
    Part& part = node.Add<Part>();
    const LifeRef<Part> firstLife(part);
    const Ref<Part> plain(part);
    EXPECT_EQ(firstLife.Get(), &part);

    node.SetActive(false);
    EXPECT_EQ(firstLife.Get(), nullptr);
    node.SetActive(true);
    EXPECT_EQ(firstLife.Get(), nullptr) << "taken again from its pool, it is another life";
    EXPECT_EQ(plain.Get(), &part);

    const LifeRef<Part> secondLife(part);
    EXPECT_EQ(secondLife.Get(), &part);
    EXPECT_FALSE(firstLife == secondLife);
    Node::Create("parent").AddChild("child").SetParent(&node);
    EXPECT_EQ(secondLife.Get(), &part) << "what happens below it does not end its life";

    node.DestroyNow();
    EXPECT_EQ(secondLife.Get(), nullptr);
    EXPECT_EQ(plain.Get(), nullptr);
    EXPECT_THROW((void)secondLife->GetNode(), std::logic_error);
}

TEST_F(Handles, ASlotTakenAgainIsAStrangerToTheHandlesOfItsEarlierUses) {
    SlotTable<Record> table;
    EXPECT_EQ(table.Get(Handle<Record>::kNone), nullptr) << "the null handle names nothing";
    const Handle<Record> firstId = table.Take();
    Record& first = table.At(firstId);
    first.value = 7;
    EXPECT_EQ(table.Get(firstId), &first);

    table.Give(firstId);
    EXPECT_EQ(table.Get(firstId), nullptr);
    const Handle<Record> againId = table.Take();
    Record& again = table.At(againId);
    EXPECT_EQ(&again, &first) << "records stay where they are";
    EXPECT_EQ(again.value, 0);
    EXPECT_EQ(table.Get(firstId), nullptr);
    EXPECT_EQ(table.Get(againId), &again);
}

TEST_F(Handles, ATableRefusesAGiveBackThatWouldHandOneSlotToTwoOwners) {
    HandleTable<Kept> table;
    const Handle<Kept> first = table.Take();
    ASSERT_EQ(first.index, Handle<Kept>::kNone.index);
    table.End(first);
    EXPECT_FALSE(table.IsAlive(first));
    table.Give(first);  // An ended life is still given back by the handle that took its slot.
    const Handle<Kept> second = table.Take();
    ASSERT_EQ(second.index, first.index);

    // A slot table, whose slot has an owner who has filled its item.
    SlotTable<Record, Kept> slots;
    const Handle<Kept> firstSlot = slots.Take();
    slots.Give(firstSlot);
    const Handle<Kept> secondSlot = slots.Take();
    slots.At(secondSlot).value = 7;

    // Each is refused by `Give` with a throw, and by the destructors' give-back with a line on the console; a slot
    // table's refusal leaves the owner's item as it was.
    struct Case {
        const char* what;
        Handle<Kept> handle;
        bool toSlots = false;
    };
    const auto refuse = [&table, &slots](const Case& refused) {
        if (refused.toSlots) {
            EXPECT_THROW(slots.Give(refused.handle), std::logic_error) << refused.what;
            return;
        }
        EXPECT_THROW(table.Give(refused.handle), std::logic_error) << refused.what;
        EXPECT_FALSE(table.GiveOrReport(refused.handle)) << refused.what;
    };
    for (const Case& refused : {Case{"stale", first}, Case{"foreign", {5, second.generation}},
                                Case{"null", Handle<Kept>::kNone}, Case{"stale, to a slot table", firstSlot, true}}) {
        refuse(refused);
        EXPECT_TRUE(table.IsAlive(second)) << refused.what << ": the slot's owner keeps it";
        EXPECT_EQ(slots.Get(secondSlot), &slots.At(secondSlot)) << refused.what;
        EXPECT_EQ(slots.At(secondSlot).value, 7) << refused.what;
    }
    table.Give(second);
    refuse({"twice", second});
    refuse({"null, to the free slot", Handle<Kept>::kNone});
    EXPECT_EQ(table.Take().index, first.index) << "and the slot is free once, not twice";
    EXPECT_EQ(table.Take().index, first.index + 1);
    const std::vector<std::string> lines = Take();
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_THAT(lines, testing::Each(testing::HasSubstr("was given back")));
}

TEST(HandlesAcrossTables, ATableThatOnlyTookStillLiftsTheGenerationsOfTheNext) {
    std::optional<HandleTable<Kept>> table(std::in_place);
    const Handle<Kept> kept = table->Take();
    table.emplace();
    EXPECT_NE(table->Take(), kept) << "the same slot, in a life of its own";
}

TEST(HandlesAcrossWorlds, ARefThatOutlivesItsWorldMatchesNothingInTheNext) {
    Ref<Node> kept;
    std::optional<LifeRef<Node>> keptLife;
    // The second life of the core of a node that outlives its world, which ends none of it: the highest generation
    // that the world handed out.
    Handle<NodeCore> secondLife;
    std::unique_ptr<Node> outliving;
    {
        World first;
        // Made as the next world's first nodes will be, in slots of the same numbers.
        kept = Node::Create("kept");
        keptLife = LifeRef<Node>(*kept);
        ASSERT_TRUE(kept);
        outliving = std::make_unique<Node>();
        outliving->SetActive(false);
        secondLife = outliving->Life();
        ASSERT_TRUE(first.Cores().IsAlive(secondLife));
    }
    EXPECT_FALSE(kept) << "no world";
    outliving.reset();
    World second;
    for (int i = 0; i < 100; ++i) Node::Create("new");
    EXPECT_FALSE(kept);
    EXPECT_FALSE(keptLife->Get());
    EXPECT_FALSE(second.Cores().IsAlive(secondLife));
}

TEST(HandlesAcrossWorlds, ANodeThatOutlivesItsWorldGoesQuietlyWithoutOneAndLeavesTheNextWorldsSlotsAlone) {
    std::vector<std::string> lines;
    const console::Capture capture([&lines](auto, std::string_view line) { lines.emplace_back(line); });
    std::unique_ptr<Node> alone;
    std::unique_ptr<Node> intruder;
    {
        World first;
        alone = std::make_unique<Node>();
        intruder = std::make_unique<Node>();
    }
    alone.reset();
    EXPECT_THAT(lines, testing::IsEmpty()) << "with no world there is nothing to give back to";

    World second;
    // Made as the first world's were, in slots of the same number.
    const Ref<Node> settled[] = {&Node::Create("settled"), &Node::Create("settled")};
    intruder.reset();
    EXPECT_THAT(lines, testing::Not(testing::IsEmpty()));
    EXPECT_THAT(lines, testing::Each(testing::HasSubstr("was given back")));
    const Node& next = Node::Create("next");
    for (const Ref<Node>& node : settled) {
        ASSERT_TRUE(node) << "its slots are still its own";
        EXPECT_NE(node->CoreIndex(), next.CoreIndex());
    }
}

TEST(HandlesAcrossWorlds, ARoutineOrTweenThatOutlivesItsWorldMatchesNothingInTheNext) {
    struct Actor : Component {};
    const auto forever = []() -> Routine {
        for (;;) co_await Wait::Frames();
    };
    RoutineHandle keptRoutine;
    Tween keptTween;
    {
        World first;
        Actor& actor = Node::Create("actor").Add<Actor>();
        keptRoutine = actor.StartRoutine(forever());
        keptTween = TweenMoveY(actor.GetNode(), 1, 10);
        ASSERT_TRUE(keptRoutine.IsRunning() && keptTween.IsRunning());
    }
    World second;
    // Made as the first world's were, in slots of the same number.
    Actor& actor = Node::Create("actor").Add<Actor>();
    const RoutineHandle routine = actor.StartRoutine(forever());
    const Tween tween = TweenMoveY(actor.GetNode(), 1, 10);
    EXPECT_FALSE(keptRoutine.IsRunning());
    EXPECT_FALSE(keptTween.IsRunning());
    keptRoutine.Stop();
    keptTween.Kill();
    EXPECT_TRUE(routine.IsRunning()) << "stopping the old handle stops nothing of this world";
    EXPECT_TRUE(tween.IsRunning());
}

TEST_F(Handles, AColliderSwitchedOffAndOnAgainInOneStepIsANewcomerToItsPartner) {
    Node& still = Node::Create("still");
    still.Add<BoxCollider>();
    Node& blinking = Node::Create("blinking");
    auto& box = blinking.Add<BoxCollider>();
    struct Listener : Component {
        void OnTriggerEnter(Collider& /*other*/) override { ++enters; }
        void OnTriggerExit(Collider& /*other*/) override { ++exits; }
        int enters = 0;
        int exits = 0;
    };
    auto& heard = still.Add<Listener>();
    Step();
    ASSERT_EQ(heard.enters, 1);

    box.SetEnabled(false);
    box.SetEnabled(true);
    Step();
    EXPECT_EQ(heard.exits, 1);
    EXPECT_EQ(heard.enters, 2);
}

}  // namespace
