#include "engine/engine_fixture.h"
#include "engine/store/assets.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Witness : Component {
    void Say(const std::string& what) const { console::Log(GetNode().name + " " + what); }
    void OnCreate() override { Say("sees " + std::to_string(GetNode().ChildCount())); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void Update() override { Say("update"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};

struct Doer : Component {
    void Update() override { update(); }
    std::function<void()> update;
};

/// Acts from inside the hooks that a change of state runs.
struct Meddler : Component {
    void OnEnable() override { enable(); }
    void OnStart() override { start(); }
    void OnDisable() override { disable(); }
    void OnDestroy() override { destroy(); }
    std::function<void()> enable = [] {};
    std::function<void()> start = [] {};
    std::function<void()> disable = [] {};
    std::function<void()> destroy = [] {};
};

/// A fault in a hook.
void Throw() {
    throw std::runtime_error("a faulty hook");
}

using Nodes = EngineFixture;

TEST_F(Nodes, HooksRunInOrderOnceTheWholeTemplateStands) {
    Store().RegisterTemplate("a", [](Node& node) {
        node.Add<Witness>();
        Node& hidden = node.AddChild("b");
        hidden.Add<Witness>();
        hidden.SetActive(false);
    });
    Node& node = *Store().Instantiate("a");
    EXPECT_THAT(Take(), ElementsAre("a sees 1", "b sees 0", "a enable"));
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("a start", "a update", "a update"));

    node.SetActive(false);
    node.SetActive(true);
    node.Destroy();
    Step();
    EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "a update", "a disable", "a destroy", "b destroy"));

    EXPECT_EQ(Store().Instantiate("nonesuch"), nullptr);
    EXPECT_THAT(Take(), ElementsAre(HasSubstr("nonesuch")));
}

TEST_F(Nodes, ANodeCanDestroyItselfAtOnceFromItsOwnHook) {
    const Ref<Node> node = Node::Create("window");
    auto& doer = node->Add<Doer>();
    const Ref<Doer> handle = doer;
    doer.update = [&] {
        node->DestroyNow();
        EXPECT_FALSE(node || handle);
        console::Log(doer.GetNode().name);
    };
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("window"));

    Node::Create("takes the freed slots").Add<Doer>().update = [] {};
    EXPECT_FALSE(node || handle);
    EXPECT_THROW(node->SetActive(true), std::logic_error);
}

TEST_F(Nodes, AChildGetsItsHookEvenIfItsParentsHookHidesOrMovesItFirst) {
    Node& parent = Node::Create("parent");
    auto& meddler = parent.Add<Meddler>();
    Node& child = parent.AddChild("child");
    child.Add<Witness>();
    Step();
    Take();

    meddler.disable = [&] { child.SetActive(false); };
    parent.SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("child disable"));

    child.SetActive(true);
    meddler.disable = [] {};
    meddler.enable = [&] { child.SetParent(nullptr); };
    parent.SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("child enable", "child update"));
}

TEST_F(Nodes, ADestroyHookThatTakesOutADescendantSavesItWithoutSwitchingItOff) {
    Node& refuge = Node::Create("refuge");
    Node& doomed = Node::Create("doomed");
    doomed.Add<Witness>();
    Node& kept = doomed.AddChild("middle").AddChild("kept");
    kept.Add<Witness>();
    doomed.AddChild("lost").Add<Witness>();
    doomed.Add<Meddler>().destroy = [&] { kept.SetParent(&refuge); };
    Step();
    Take();
    const Handle<NodeCore> life = kept.Life();

    doomed.DestroyNow();
    Step();
    EXPECT_THAT(Take(), ElementsAre("doomed disable", "doomed destroy", "lost disable", "lost destroy", "kept update"));
    EXPECT_EQ(kept.Parent(), &refuge);
    EXPECT_TRUE(kept.IsActiveInTree());
    EXPECT_EQ(kept.Life(), life);
}

TEST_F(Nodes, AHookThatThrowsWhileItsNodeIsDestroyedStillLetsTheWholeTreeGo) {
    struct Case {
        const char* what;
        std::function<void()> Meddler::* hook;
        bool atOnce;
    };
    for (const auto& [what, hook, atOnce] :
         {Case{"OnDisable, at once", &Meddler::disable, true}, Case{"OnDestroy, at once", &Meddler::destroy, true},
          Case{"OnDestroy, at the frame's end", &Meddler::destroy, false}}) {
        Node& doomed = Node::Create("doomed");
        doomed.Add<Meddler>().*hook = Throw;
        doomed.Add<Witness>();
        const Ref<Node> refs[] = {doomed, doomed.AddChild("child")};
        refs[1]->Add<Witness>();
        Step();
        Take();

        std::vector<std::string> heard;
        if (atOnce) {
            EXPECT_THROW(doomed.DestroyNow(), std::runtime_error) << what;
        } else {
            doomed.Destroy();
            EXPECT_THROW(Step(), std::runtime_error) << what;
            heard = {"doomed update", "child update"};
        }
        heard.insert(heard.end(), {"doomed disable", "doomed destroy", "child disable", "child destroy"});
        EXPECT_EQ(Take(), heard) << what << ": every hook has run";
        EXPECT_FALSE(refs[0] || refs[1]) << what;
        EXPECT_TRUE(SceneList().Active().Roots().empty()) << what;
    }
    // And the world, which these nodes were in, ends.
}

TEST(NodesWithFaults, ASceneLoadAndTheWorldsEndGoThroughAHookThatThrows) {
    std::vector<std::string> lines;
    const console::Capture capture([&lines](auto, std::string_view line) { lines.emplace_back(line); });
    {
        World world;
        for (const char* name : {"one", "two"}) {
            SceneList().Register(name, [name](Scene& scene) {
                scene.AddRoot("faulty").Add<Meddler>().destroy = Throw;
                scene.AddRoot(std::string(name) + " witness").Add<Witness>();
            });
        }
        SceneList().Load("one");
        EXPECT_THROW(SceneList().Load("two"), std::runtime_error);
        EXPECT_THAT(lines, Contains("one witness destroy"));
        ASSERT_EQ(SceneList().Active().Name(), "two") << "the load goes on, and then passes the fault on";
        EXPECT_EQ(SceneList().Active().Roots().size(), 2u);
        lines.clear();
    }
    EXPECT_THAT(lines, Contains(HasSubstr("a faulty hook")));
    EXPECT_THAT(lines, Contains("two witness destroy"));
}

TEST_F(Nodes, ALoadFromADestroyHookOfANodeInASceneThatItWouldClearIsRefused) {
    SceneList().Register("next", [](Scene& scene) { scene.AddRoot("new"); });
    Node::Create("old").Add<Meddler>().destroy = [] { SceneList().Load("next"); };
    EXPECT_THROW(SceneList().Load("next"), std::logic_error);
    ASSERT_EQ(SceneList().Active().Roots().size(), 1u) << "the outer load has gone on";
    EXPECT_EQ(SceneList().Active().Roots().front()->name, "new");
}

TEST_F(Nodes, AComponentThatALaterOneWakesWhileStartingStillStarts) {
    Node& sleeper = Node::Create("sleeper");
    sleeper.Add<Witness>();
    sleeper.SetActive(false);
    Node::Create("waker").Add<Meddler>().start = [&] { sleeper.SetActive(true); };
    Take();
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("sleeper enable", "sleeper start", "sleeper update"));
}

TEST_F(Nodes, ReparentingKeepsThePlaceUnderAMirroredAndTurnedParent) {
    Node& parent = Node::Create("parent");
    parent.LocalPosition() = {3, 1, 0};
    parent.LocalScale() = {-2, 2, 1};
    parent.SetLocalRotation(90);
    Node& child = Node::Create("child");
    child.LocalPosition() = {1, 5, 0};
    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(-2, 1, 0)), 1e-5f);
    child.PointUp({1, 0});
    EXPECT_LT(glm::distance(Normalized(child.WorldMatrix().yAxis), Vec2(1, 0)), 1e-5f);
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(Nodes, APlaceFollowsEveryChangeOfParentAndIsNotInheritedByTheNextNode) {
    Node& parent = Node::Create("parent");
    parent.LocalPosition() = {10, 0, 2};
    parent.LocalScale() = {2, 2, 1};
    Node& child = parent.AddChild("child");
    child.LocalPosition() = {1, 1, 1};
    EXPECT_EQ(child.Position(), Vec3(12, 2, 3));
    parent.LocalPosition().x = 20;
    EXPECT_EQ(child.Position(), Vec3(22, 2, 3));
    EXPECT_EQ(child.WorldMatrix().xAxis, Vec2(2, 0));

    child.SetParent(nullptr);
    EXPECT_EQ(child.Position(), Vec3(22, 2, 3));
    parent.LocalPosition().x = 30;
    EXPECT_EQ(child.Position(), Vec3(22, 2, 3));

    child.SetParent(&parent, false);
    EXPECT_EQ(child.Position(), Vec3(30 + 44, 4, 5));
    child.SetPosition({0, 0, 0});
    EXPECT_EQ(child.LocalPosition(), Vec3(-15, 0, -2));

    // A new node may take over the memory of a destroyed one, but none of its place.
    parent.DestroyNow();
    Step();
    Node& next = Node::Create("next");
    Node& nextChild = next.AddChild("child");
    EXPECT_EQ(nextChild.Position(), Vec3(0));
    EXPECT_EQ(nextChild.WorldMatrix().xAxis, Vec2(1, 0));
}

TEST_F(Nodes, ASingleLoadSparesOnlyWhatIsKeptAcrossScenes) {
    SceneList().Register("one", [](Scene& scene) { scene.AddRoot("first"); });
    SceneList().Register("two", [](Scene& scene) { scene.AddRoot("second"); });
    const Ref<Scene> one = SceneList().Load("one");
    const Ref<Node> keeper = Node::Create("keeper");
    keeper->KeepAcrossScenes();
    const Ref<Node> detached = keeper->AddChild("detached");
    const Ref<Node> moved = keeper->AddChild("moved");
    detached->SetParent(nullptr);
    moved->MoveToScene(*one);
    const Ref<Scene> beside = SceneList().Load(1, LoadSceneMode::Additive);
    EXPECT_EQ(&SceneList().Active(), one);

    const auto load = SceneList().LoadAsync("two");
    for (float last = 0; load->progress < 1; last = load->progress) {
        EXPECT_TRUE(one && moved);
        Step();
        ASSERT_GT(load->progress, last);
    }
    EXPECT_EQ(SceneList().Active().Roots().front()->name, "second");
    EXPECT_TRUE(keeper && detached);
    EXPECT_FALSE(one || beside || moved);
    EXPECT_THAT(Take(), IsEmpty());

    EXPECT_EQ(SceneList().LoadAsync("three"), nullptr);
    EXPECT_THAT(Take(), ElementsAre(HasSubstr("three")));
}

TEST_F(Nodes, OnlyWebAddressesAreOpened) {
    world.OpenAddress("file:///etc/passwd");
    world.OpenAddress("https://example.org");
    EXPECT_THAT(Take(), ElementsAre(HasSubstr("file:///etc/passwd")));
}

}  // namespace
