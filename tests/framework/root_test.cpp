/*
 * Checks the frame root, the rule for singleton managers and two kinds of serialized value. The
 * RootTest cases run on the framework fixture, which already has a root, and use scene loads to
 * see what survives. IncompleteRootTest brings its own world and build scope instead, because it
 * wants the building itself to fail. The value tests work on plain objects and JSON text.
 */
#include "framework/dispatch/mono_system.h"
#include "framework/framework_fixture.h"
#include "framework/root/serialized_dic.h"
#include "framework/root/serialized_vector.h"
#include "framework/root/singleton.h"
#include "framework/root/velk_frame_root.h"

namespace VelkFrame {
namespace {

using engine::Node;
using RootTest = FrameworkTest;

struct Manager : SingletonMono<Manager> {
    void OnStart() override { ++*starts; }
    int* starts = nullptr;
};

TEST_F(RootTest, OutlastsScenesAndASecondRootGoesWithoutStartingItsManagers) {
    const engine::Ref<VelkFrameRoot> first = VelkFrameRoot::Instance;
    LoadEmptyScene();
    const engine::Ref<Node> second = BuildRoot();
    int starts = 0;
    // OnStart counts through this pointer, so it must be set before the manager gets a chance to
    // start.
    second->AddChild("Manager").Add<Manager>().starts = &starts;
    Step();

    ASSERT_TRUE(first);
    EXPECT_EQ(VelkFrameRoot::Instance, first.Get());
    EXPECT_EQ(&UISystem::Layers(), &ui->uiLayers);
    // The reference is empty because the second root has been destroyed, and its child manager
    // went with it before it could start.
    EXPECT_FALSE(second);
    EXPECT_EQ(starts, 0);
}

TEST_F(RootTest, TheFirstLivingManagerIsTheInstance) {
    const Manager& first = Node::Create("First").Add<Manager>();
    const engine::Ref<Manager> second = Node::Create("Second").Add<Manager>();
    EXPECT_EQ(Manager::Instance, &first);
    EXPECT_TRUE(second);

    LoadEmptyScene();
    // Loading a scene destroys both managers, and Instance must then be empty so that the next one
    // made can take the place.
    EXPECT_FALSE(Manager::Instance);
    const Manager& next = Node::Create("Next").Add<Manager>();
    EXPECT_EQ(Manager::Instance, &next);
}

TEST(IncompleteRootTest, SaysWhatIsMissing) {
    const engine::World world;
    engine::BuildScope scope;
    Node& root = Node::Create("Root");
    root.Add<VelkFrameRoot>().FrameSetting.emplace();
    root.Add<MonoSystem>();
    EXPECT_THAT([&] { scope.Finish(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("AudioModule")));
}

TEST(SerializedValueTest, VectorsPrintAndTruncate) {
    EXPECT_EQ((Serialized_Vector2{1.5f, -2}.ToString()), "(1.5,-2)");
    EXPECT_EQ((Serialized_Vector3{0.1f, 0, 3}.ToString()), "(0.1,0,3)");
    // Truncation goes towards zero: -2.9 becomes -2, where rounding down would give -3.
    EXPECT_EQ(SerializedVectorExtensions::ConverToSVector2Init({2.9f, -2.9f}), engine::Vec2i(2, -2));
    // A plain cast of these values to int would be undefined behaviour, so NaN becomes 0 and a
    // number beyond the range stops at its end.
    EXPECT_EQ(SerializedVectorExtensions::ConverToSVector2Init({NAN, 1e20f}), engine::Vec2i(0, INT_MAX));
}

TEST(SerializedValueTest, ADictionaryIsStoredAsTwoMatchingLists) {
    using Dic = Serialized_Dic<std::string, Serialized_Vector2>;
    const auto live = std::make_shared<Dic::Map>();
    // The dictionary shares the map instead of copying it, so the entries inserted afterwards are
    // stored too, in the order of insertion: b before a.
    const Dic dic(live);
    live->insert("b", {1, 2});
    live->insert("a", {3, 4});

    const nlohmann::json stored = dic;
    EXPECT_EQ(stored.dump(), R"({"keyList":["b","a"],"valueList":[{"x":1.0,"y":2.0},{"x":3.0,"y":4.0}]})");
    EXPECT_EQ(stored.get<Dic>().Dictionary(), *live);

    // The first text repeats a key, and the second has two keys for one value.
    for (const char* broken : {R"({"keyList":[1,1],"valueList":[2,3]})", R"({"keyList":[1,2],"valueList":[3]})"}) {
        EXPECT_THROW((nlohmann::json::parse(broken).get<Serialized_Dic<int, int>>()), std::runtime_error);
    }
}

}  // namespace
}  // namespace VelkFrame
