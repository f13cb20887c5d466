#include <optional>

#include "engine/core/slot_pool.h"
#include "engine/engine_fixture.h"
#include "engine/physics/physics.h"

using namespace engine;

namespace {

using Handles = EngineFixture;

struct Part : Component {};

struct Record {
    Handle id;
    int value = 0;
};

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
    SlotPool<Record> pool;
    EXPECT_EQ(pool.Find({}), nullptr) << "a handle left as it was made names nothing";
    Record& first = pool.Take();
    const Handle firstId = first.id;
    first.value = 7;
    EXPECT_EQ(pool.Find(firstId), &first);

    pool.Give(first);
    EXPECT_EQ(pool.Find(firstId), nullptr);
    Record& again = pool.Take();
    EXPECT_EQ(&again, &first) << "records stay where they are";
    EXPECT_EQ(again.value, 0);
    EXPECT_EQ(pool.Find(firstId), nullptr);
    EXPECT_EQ(pool.Find(again.id), &again);
}

TEST(HandlesAcrossWorlds, ARefThatOutlivesItsWorldMatchesNothingInTheNext) {
    Ref<Node> kept;
    std::optional<LifeRef<Node>> keptLife;
    {
        World first;
        // Made as the next world's first node will be, in a slot of the same number.
        kept = Node::Create("kept");
        keptLife = LifeRef<Node>(*kept);
        ASSERT_TRUE(kept);
    }
    EXPECT_FALSE(kept) << "no world";
    World second;
    for (int i = 0; i < 100; ++i) Node::Create("new");
    EXPECT_FALSE(kept);
    EXPECT_FALSE(keptLife->Get());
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
