/*
 * Covers the pools for nodes and for plain objects, and the resource functions that draw on them.
 * Nodes are parked under a key, which for a pushed node is its name, and come back from there
 * before a new copy is made. Many checks hold a Ref to a node, which turns empty once the node is
 * destroyed, and call Step first because surplus nodes go at the end of a frame. The last test
 * loads assets by key and by group.
 */
#include "engine/core/scenes.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "framework/framework_fixture.h"
#include "framework/res/config_system.h"

namespace VelkFrame {
namespace {

using engine::Node;
using engine::Ref;

// Empty, as it just gives the typed functions a component to find on a copy.
struct Arrow : engine::Component {};

class PoolTest : public FrameworkTest {
protected:
    PoolTest() {
        // The base constructor has already built the world at this point, and the template is
        // added to its store.
        engine::Store().RegisterTemplate("Arrow", [](Node& node) { node.Add<Arrow>(); });
    }
    static int Parked(std::string_view key) { return PoolSystem::GameObjectPools().Count(key); }
    static const GameObjectPoolData& Pool(const std::string& key) {
        // The lookup throws for a key without a pool, so a missing pool fails the test instead of
        // being created by the check.
        return *PoolSystem::GameObjectPools().PoolDic().at(key);
    }
};

TEST(RingQueueTest, KeepsItsOrderWhenItGrowsWhileWrappedAround) {
    RingQueue<int> queue;
    int in = 0, out = 0;
    for (int round = 0; round < 40; ++round) {
        // Adding three and taking two moves the start on by two per round and leaves one more
        // element each time. The queue thus has to grow with its content wrapped around the end.
        // After 40 rounds, 120 went in and 80 came out, which leaves 40.
        for (int i = 0; i < 3; ++i) queue.Enqueue(in++);
        for (int i = 0; i < 2; ++i) ASSERT_EQ(queue.Dequeue(), out++);
    }
    EXPECT_EQ(queue.Count(), in - out);
}

TEST_F(PoolTest, ParkedNodesOutlastScenesAndComeBackOldestFirst) {
    EXPECT_EQ(PoolSystem::GetGameObject("Coin"), nullptr);
    const Ref<Node> lost = Node::Create("Coin"), first = Node::Create("Coin"), second = Node::Create("Coin");
    first->SetPosition({3, 4, 0});
    for (const auto& coin : {lost, first, second}) VelkFrameExtension::GameObjectPushPool(coin);
    // Destroyed while parked, this node was first in the queue. The pool has to skip it and hand
    // out the next one.
    lost->DestroyNow();
    LoadEmptyScene();
    EXPECT_FALSE(first->IsActive());
    // Parked nodes hang below a layer named after their key, and the layers below PoolRoot.
    EXPECT_EQ(first->Parent()->name, "Coin");
    EXPECT_EQ(first->Ancestor(2)->name, "PoolRoot");

    Node& parent = Node::Create("Field");
    parent.SetPosition({1, 1, 0});
    EXPECT_EQ(PoolSystem::GetGameObject("Coin", &parent), first);
    EXPECT_TRUE(first->IsActiveInTree());
    // The position in the world is kept when the parent changes: (3, 4, 0) less the parent's (1,
    // 1, 0) gives (2, 3, 0).
    EXPECT_EQ(first->LocalPosition(), engine::Vec3(2, 3, 0));
    EXPECT_EQ(PoolSystem::GetGameObject("Coin"), second);
    LoadEmptyScene();
    EXPECT_FALSE(second) << "taken without a parent, it belongs to the scene";
}

TEST_F(PoolTest, SetUpTopsUpAndAFullPoolDestroys) {
    PoolSystem::InitGameObjectPool("Quiver", kUnlimited, "Arrow", 1);
    // The pool already holds one, so two are added to reach three. The call also replaces the
    // unlimited capacity by 3, and the pool is now full.
    PoolSystem::InitGameObjectPool("Quiver", 3, "Arrow", 3);
    EXPECT_EQ(Parked("Quiver"), 3);
    // Copies made in advance keep the template's name, not the pool's key.
    EXPECT_EQ(Pool("Quiver").PoolQueue[2]->name, "Arrow");

    const Ref<Node> extra = Node::Create("Quiver");
    // A refused node is not given back to the caller but destroyed, which the step completes.
    EXPECT_FALSE(PoolSystem::PushGameObject(extra));
    Step();
    EXPECT_FALSE(extra);
}

TEST_F(PoolTest, MisuseIsLogged) {
    // Six copies do not fit a capacity of 5, so the request is turned down whole and no pool is
    // made.
    PoolSystem::InitGameObjectPool("Quiver", 5, "Arrow", 6);
    EXPECT_FALSE(PoolSystem::GameObjectPools().PoolDic().contains("Quiver"));
    PoolSystem::InitGameObjectPool("Quiver", 5, std::nullopt, 2);
    // Without a template no copies can be made, but the new capacity of 7 is still taken over.
    PoolSystem::InitGameObjectPool("Quiver", 7, std::nullopt, 2);
    EXPECT_EQ(Pool("Quiver").maxCapacity, 7);
    EXPECT_FALSE(PoolSystem::PushGameObject(nullptr));
    EXPECT_FALSE(PoolSystem::PushObject(nullptr));
    VelkFrameExtension::GameObjectPushPool(Ref<Arrow>());
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr(" 默认容量超出最大容量限制"), HasSubstr(" 默认容量或默认对象未指定"),
                                      HasSubstr(" 默认对象未指定"), HasSubstr(" 您正在将Null放置对象池"),
                                      HasSubstr(" 您正在将Null放置对象池"), HasSubstr(" 将空物体放入对象池")));
}

TEST_F(PoolTest, GivenNodesOnlyTopThePoolUp) {
    PoolSystem::PushGameObject(Node::Create("Coin"));
    const std::vector<Node*> given{&Node::Create("a"), &Node::Create("b"), &Node::Create("c")};
    // Taken before the pool sees the nodes, because the plain pointer in the list says nothing
    // about whether its node still lives.
    const Ref<Node> surplus = given.back();
    // Three nodes are the target and one is parked, so a and b fill the pool and take its name,
    // while c is left over and destroyed.
    PoolSystem::InitGameObjectPool("Coin", kUnlimited, given);
    Step();
    EXPECT_EQ(Parked("Coin"), 3);
    EXPECT_EQ(given[1]->name, "Coin");
    EXPECT_FALSE(surplus);
}

TEST_F(PoolTest, AClearedPoolLeavesItsLayerToTheNextOne) {
    PoolSystem::InitGameObjectPool("Arrow", 2, 2);
    // Both are held by Ref so that they can be checked after the pool has gone.
    const Ref<Node> layer = Pool("Arrow").RootTransform, parked = Pool("Arrow").PoolQueue[0];
    PoolSystem::ClearGameObject("Arrow");
    PoolSystem::InitGameObjectPool("Coin");
    Step();
    EXPECT_FALSE(parked);
    // The cleared pool's parked nodes are destroyed, but its layer node is kept, renamed and used
    // for the next pool.
    EXPECT_EQ(Pool("Coin").RootTransform, layer.Get());
    EXPECT_EQ(layer->name, "Coin");
    EXPECT_EQ(Pool("Coin").maxCapacity, kUnlimited);

    PoolSystem::ClearGameObject(PoolSystem::PoolLayerGameObjectName);
    PoolSystem::ClearAll();
    Step();
    EXPECT_FALSE(layer);
    EXPECT_THAT(PoolSystem::GameObjectPools().PoolDic(), IsEmpty());
}

TEST_F(PoolTest, PlainObjectsAreKeptByClassOrKey) {
    struct Base {
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    const std::shared_ptr<Base> object = std::make_shared<Derived>();
    // The object is filed under its actual class, Derived, although the pointer is to Base. Asking
    // for Base therefore finds nothing.
    PoolSystem::PushObject(object);
    EXPECT_EQ(PoolSystem::GetObject<Base>(), nullptr);
    EXPECT_EQ(ResSystem::GetOrNew<Derived>(), object);
    // The pool is empty again, so a new object is made. The first one is still held here, so the
    // two addresses cannot coincide.
    EXPECT_NE(ResSystem::GetOrNew<Derived>(), object);

    PoolSystem::InitObjectPool<int>("numbers", 2, 5);
    // The failed request takes nothing out. The pool still holds two and is full, so the next push
    // is refused.
    EXPECT_THROW(PoolSystem::GetObject<float>("numbers"), std::invalid_argument);
    EXPECT_EQ(PoolSystem::ObjectPools().Count("numbers"), 2);
    EXPECT_FALSE(PoolSystem::PushObject(std::make_shared<int>(), "numbers"));
    PoolSystem::ClearObject("numbers");
    EXPECT_FALSE(PoolSystem::GetObject("numbers"));
}

TEST_F(PoolTest, ACopyIsNamedAfterItsKeyAndComesFromThePoolFirst) {
    // Built from the template "Arrow" but named "Quiver", and the name decides which pool it is
    // parked in.
    const Arrow* arrow = ResSystem::InstantiateGameObject<Arrow>("Arrow", nullptr, "Quiver");
    EXPECT_EQ(arrow->GetNode().name, "Quiver");
    VelkFrameExtension::GameObjectPushPool(arrow);
    EXPECT_NE(ResSystem::InstantiateGameObject<Arrow>("Arrow"), arrow);
    // There is no template called "Quiver", so this can succeed only from the pool.
    EXPECT_EQ(ResSystem::InstantiateGameObject<Arrow>(nullptr, "Quiver"), arrow);

    EXPECT_EQ(ResSystem::InstantiateGameObject<Arrow>("Spear"), nullptr);
    // One failed copy logs one line, and fetching it here keeps the fixture's final check
    // satisfied.
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Spear")));
}

TEST_F(PoolTest, ACopyIsReleasedOnDestructionWhenAsked) {
    for (const bool autoRelease : {true, false}) {
        Node& copy = *ResSystem::InstantiateGameObject(nullptr, "Arrow", autoRelease);
        copy.DestroyNow();
        // With automatic release, destruction has already given the instance back and there is
        // nothing left to unload. Without it, the unload still succeeds.
        EXPECT_EQ(ResSystem::UnloadInstance(copy), !autoRelease);
    }
}

TEST_F(PoolTest, PreCreatedCopiesThatThePoolDoesNotKeepAreDestroyed) {
    ResSystem::InitGameObjectPoolForAssetName("Arrow", kUnlimited, 20);
    // The pool already holds its 20, so this call must add none and leave no copies behind.
    ResSystem::InitGameObjectPoolForAssetName("Arrow", kUnlimited, 20);
    ResSystem::InitGameObjectPoolForKeyName("Quiver", 2, "Arrow", 3);
    Step();
    EXPECT_EQ(Parked("Arrow"), 20);
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("默认容量超出最大容量限制")));
    // Surplus copies would show up as roots of the active scene. The framework's own root is not
    // among them, so the list has to be empty.
    EXPECT_THAT(engine::SceneList().Active().Roots(), IsEmpty());
}

TEST_F(PoolTest, AsynchronousCopiesArriveLaterUnlessParked) {
    std::vector<Arrow*> arrived;
    const auto keep = [&arrived](Arrow* arrow) { arrived.push_back(arrow); };
    Node& doomed = Node::Create("Doomed");
    ResSystem::InstantiateGameObjectAsync<Arrow>("Arrow", keep);
    ResSystem::InstantiateGameObjectAsync<Arrow>("Arrow", keep, &doomed);
    // The parent goes before the second copy arrives. Its callback still runs, but with null.
    doomed.DestroyNow();
    EXPECT_THAT(arrived, IsEmpty());
    Step();
    ASSERT_THAT(arrived, ElementsAre(testing::NotNull(), nullptr));

    ResSystem::PushGameObjectInPool(arrived.front());
    ResSystem::InstantiateGameObjectAsync<Arrow>("Arrow", keep);
    // No step is needed here, because a parked copy is handed over during the call itself.
    EXPECT_EQ(arrived.back(), arrived.front());
}

TEST_F(PoolTest, AssetsLoadByKeyAndByGroup) {
    struct Table : ConfigBase {};
    // The pointers are to the store's own copies, so comparing addresses later shows that loading
    // returns the stored asset.
    const Table* easy = &engine::Store().Add("Easy", Table());
    const Table* hard = &engine::Store().Add("Hard", Table());
    for (const Table* table : {easy, hard}) engine::Store().FileUnder("Levels", table->key);
    EXPECT_EQ(ConfigSystem::GetConfig<Table>("Hard"), hard);
    // Gives back the one use that GetConfig took, which brings the count to 0.
    ResSystem::UnloadAsset(hard);
    EXPECT_EQ(engine::Store().UseCount(*hard), 0);

    std::vector<const Table*> each, all;
    ResSystem::LoadAssetAsync<Table>("Hard", [&each](const Table* table) { each.push_back(table); });
    // The first callback gets the whole group at once and the second gets each asset in turn, in
    // the order they were filed.
    ResSystem::LoadAssetsAsync<Table>(
        "Levels", [&all](const auto& tables) { all = tables; }, [&each](const Table* table) { each.push_back(table); });
    EXPECT_THAT(each, IsEmpty());
    Step();
    // The leading hard comes from the single load, and easy and hard from the group.
    EXPECT_THAT(each, ElementsAre(hard, easy, hard));
    EXPECT_THAT(all, ElementsAre(easy, hard));
    EXPECT_EQ(ConfigSystem::GetConfigList<Table>("Levels"), all);
}

}  // namespace
}  // namespace VelkFrame
