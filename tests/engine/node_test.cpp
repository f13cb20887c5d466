/*
 * Exercises the life of nodes, components and scenes, with an eye to hooks that act on the tree
 * while it is changing. Small components write a console line or run a test's own function from
 * their hooks. A test changes the tree, steps the world and compares the lines, in order, with
 * what it expects. Most tests share the fixture's world; those about the world's end build their
 * own inside a block, so that the lines written while it is destroyed can be read afterwards.
 */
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
    // The child count shows how much of the tree stands when OnCreate runs. In the template "a"
    // the witness is added before the child, yet the line must read "a sees 1".
    void OnCreate() override { Say("sees " + std::to_string(GetNode().ChildCount())); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void Update() override { Say("update"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
};

struct Doer : Component {
    void Update() override { update(); }
    // This has no default, and calling an empty std::function throws, so it must be set before the
    // node's first update.
    std::function<void()> update;
};

/// Acts from inside the hooks that a change of state runs.
struct Meddler : Component {
    void OnEnable() override { enable(); }
    void OnStart() override { start(); }
    void OnDisable() override { disable(); }
    void OnDestroy() override { destroy(); }
    // The empty lambdas keep every hook callable, so a test sets only the ones it needs.
    std::function<void()> enable = [] {};
    std::function<void()> start = [] {};
    std::function<void()> disable = [] {};
    std::function<void()> destroy = [] {};
};

/// A fault in a hook.
void Throw() {
    throw std::runtime_error("a faulty hook");
}

/// Another fault, told apart from the first.
void ThrowAgain() {
    // The two messages share the word "faulty", by which a test sorts fault lines from hook lines,
    // but neither message contains the other.
    throw std::runtime_error("another faulty hook");
}

/// Makes a node like its own when it is destroyed, up to a bound that only a world's end without end reaches.
struct Breeder : Component {
    void OnDestroy() override {
        // The bound stops a world that would go on destroying and breeding: the 1000th destruction
        // makes no new node, and the test then fails instead of hanging.
        if (++made < kBound) Node::Create("bred").Add<Breeder>();
    }
    static constexpr int kBound = 1000;
    // Shared by all breeders, so the count must be set back to 0 before each case that reads it.
    static inline int made = 0;
};

/// Expects every node that a witness saw enabled to have been enabled, disabled and destroyed once each.
void ExpectEachHookOnce(const std::vector<std::string>& lines, const std::string& what) {
    constexpr std::string_view kEnabled = " enable";
    // "keeper enable" gives the node "keeper", whose three lines are then counted as whole
    // strings. Witnessed nodes therefore need different names, or the counts add up. A node that
    // was never enabled is not looked at.
    for (const std::string& line : lines) {
        if (!line.ends_with(kEnabled)) continue;
        const std::string node = line.substr(0, line.size() - kEnabled.size());
        for (const char* hook : {" enable", " disable", " destroy"}) {
            EXPECT_EQ(std::ranges::count(lines, node + hook), 1) << what << ": " << node << hook;
        }
    }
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
    // The hidden child is created but not enabled, and neither hook runs until the template's
    // function has returned.
    EXPECT_THAT(Take(), ElementsAre("a sees 1", "b sees 0", "a enable"));
    Step(2);
    // The start comes once, just before the first update, and not again in the second step.
    EXPECT_THAT(Take(), ElementsAre("a start", "a update", "a update"));

    node.SetActive(false);
    node.SetActive(true);
    node.Destroy();
    Step();
    // SetActive acts at once and does not bring a second start. Destroy waits for the end of the
    // frame, so one more update comes first. The child was never enabled and so gets no disable.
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
        // Both references are dead as soon as DestroyNow returns, though the hook is still
        // running. The next line reads the name through the plain reference, so the component and
        // its node must stay in memory until the hook is over.
        EXPECT_FALSE(node || handle);
        console::Log(doer.GetNode().name);
    };
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("window"));

    // The new node and component may land where the old ones were. The old references must still
    // not come alive again, and using one throws.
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

    // The parent's hook switches the child off before the parent's own change gets to it. The
    // child must hear of it once, neither twice nor not at all.
    meddler.disable = [&] { child.SetActive(false); };
    parent.SetActive(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("child disable"));

    // The parent is still off, so this gives no enable line yet; the only one comes when the
    // parent is switched on.
    child.SetActive(true);
    meddler.disable = [] {};
    // The child leaves the tree while the change is passing through it. It is active at the top
    // level as well, so it still needs its one enable.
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
    // By the time this runs, doomed has been disabled but its descendants have not. The node two
    // levels down can thus leave without a disable, while "lost" stays and goes.
    doomed.Add<Meddler>().destroy = [&] { kept.SetParent(&refuge); };
    Step();
    Take();
    // Compared again at the end, to show that the saved node has gone on with the same life and
    // was not destroyed and made anew.
    const Handle<NodeCore> life = kept.Life();

    doomed.DestroyNow();
    Step();
    EXPECT_THAT(Take(), ElementsAre("doomed disable", "doomed destroy", "lost disable", "lost destroy", "kept update"));
    EXPECT_EQ(kept.Parent(), &refuge);
    EXPECT_TRUE(kept.IsActiveInTree());
    EXPECT_EQ(kept.Life(), life);
}

TEST_F(Nodes, AHookThatThrowsWhileItsNodeIsDestroyedStillLetsTheWholeTreeGo) {
    using Hook = std::function<void()> Meddler::*;
    struct Case {
        const char* what;
        Hook hook;
        bool atOnce;
        /// Also throws, after the first: only the first goes on, and this one is written to the console.
        Hook later = nullptr;
    };
    for (const auto& [what, hook, atOnce, later] :
         {Case{"OnDisable, at once", &Meddler::disable, true}, Case{"OnDestroy, at once", &Meddler::destroy, true},
          Case{"OnDestroy, at the frame's end", &Meddler::destroy, false},
          Case{"OnDisable, then OnDestroy", &Meddler::disable, true, &Meddler::destroy}}) {
        Node& doomed = Node::Create("doomed");
        auto& meddler = doomed.Add<Meddler>();
        meddler.*hook = Throw;
        // A null member pointer counts as false, so only the last case sets a second fault.
        if (later) meddler.*later = ThrowAgain;
        doomed.Add<Witness>();
        const Ref<Node> refs[] = {doomed, doomed.AddChild("child")};
        refs[1]->Add<Witness>();
        Step();
        Take();

        std::vector<std::string> heard;
        // Returns whether the first fault came out to the caller. With Destroy, the hooks run at
        // the frame's end, so the fault comes out of Step instead of the call itself.
        const auto destroy = [&doomed, atOnce, this] {
            try {
                if (atOnce) {
                    doomed.DestroyNow();
                } else {
                    doomed.Destroy();
                    Step();
                }
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "a faulty hook") << "the first failure goes on";
                return true;
            }
            return false;
        };
        EXPECT_TRUE(destroy()) << what;
        // A deferred destruction leaves time for one more update of both nodes before the hooks.
        if (!atOnce) heard = {"doomed update", "child update"};
        heard.insert(heard.end(), {"doomed disable", "doomed destroy", "child disable", "child destroy"});
        std::vector<std::string> lines;
        std::vector<std::string> reported;
        for (std::string& line : Take())
            (line.find("faulty") != std::string::npos ? reported : lines).push_back(std::move(line));
        EXPECT_EQ(lines, heard) << what << ": every hook has run";
        if (later) {
            EXPECT_THAT(reported, ElementsAre(HasSubstr("another faulty hook"))) << what;
        } else {
            // A single fault reaches the caller as an exception and is not written to the console
            // as well.
            EXPECT_THAT(reported, IsEmpty()) << what;
        }
        EXPECT_FALSE(refs[0] || refs[1]) << what;
        EXPECT_TRUE(SceneList().Active().Roots().empty()) << what;
    }
    // And the world, which these nodes were in, ends.
}

TEST(NodesWithFaults, ASceneLoadAndTheWorldsEndGoThroughAHookThatThrows) {
    std::vector<std::string> lines;
    // Declared outside the block of the world, so it still listens while the world is destroyed.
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
        // Loading "two" clears "one", whose faulty root throws. The load must finish first,
        // destroying the other root and building the new scene, and only then throw.
        EXPECT_THROW(SceneList().Load("two"), std::runtime_error);
        EXPECT_THAT(lines, Contains("one witness destroy"));
        ASSERT_EQ(SceneList().Active().Name(), "two") << "the load goes on, and then passes the fault on";
        EXPECT_EQ(SceneList().Active().Roots().size(), 2u);
        // Leaves only the lines of the world's end for the checks below.
        lines.clear();
    }
    // At the world's end no caller is left to catch the fault, so it is written to the console,
    // and the witness beside it is still destroyed.
    EXPECT_THAT(lines, Contains(HasSubstr("a faulty hook")));
    EXPECT_THAT(lines, Contains("two witness destroy"));
}

TEST_F(Nodes, ALoadFromADestroyHookOfANodeInASceneThatItWouldClearIsRefused) {
    SceneList().Register("next", [](Scene& scene) { scene.AddRoot("new"); });
    // The outer load is clearing the scene of this node when the hook asks for another. The inner
    // load throws, and that error passes through the hook and comes out of the outer load once it
    // is done.
    Node::Create("old").Add<Meddler>().destroy = [] { SceneList().Load("next"); };
    EXPECT_THROW(SceneList().Load("next"), std::logic_error);
    ASSERT_EQ(SceneList().Active().Roots().size(), 1u) << "the outer load has gone on";
    EXPECT_EQ(SceneList().Active().Roots().front()->name, "new");
}

TEST_F(Nodes, ALoadThatIsRefusedChangesNothing) {
    SceneList().Register("one", [](Scene& scene) { scene.AddRoot("one witness").Add<Witness>(); });
    SceneList().Register("beside", [](Scene& scene) { scene.AddRoot("beside witness").Add<Witness>(); });
    SceneList().Load("one");
    SceneList().Load("beside", LoadSceneMode::Additive);
    for (const bool atOnce : {true, false}) {
        const std::string what = atOnce ? "at once" : "at the frame's end";
        Node& doomed = Node::Create("doomed");
        // The hook asks for a single load, which would clear the scene that the dying node is in.
        // Here no outer load is running; the error comes out of DestroyNow or Step.
        doomed.Add<Meddler>().destroy = [] { SceneList().Load("one"); };
        Take();
        if (atOnce) {
            EXPECT_THROW(doomed.DestroyNow(), std::logic_error) << what;
        } else {
            doomed.Destroy();
            EXPECT_THROW(Step(), std::logic_error) << what;
        }
        // The doomed node has no witness, so a line with "destroy" could only come from a node of
        // the two scenes, which must be left alone. The second round relies on that, as it uses
        // the same scenes.
        EXPECT_THAT(Take(), testing::Not(Contains(HasSubstr("destroy")))) << what << ": nothing else was destroyed";
        EXPECT_EQ(SceneList().Active().Roots().size(), 1u) << what;
        ASSERT_NE(SceneList().Find("beside"), nullptr) << what;
        EXPECT_EQ(SceneList().Find("beside")->Roots().size(), 1u) << what;
    }
}

TEST(NodesInLoads, ALoadFromAHookOfAnotherLoadIsRefusedOrWaitsAndTheOuterLoadCompletes) {
    struct Case {
        const char* what;
        /// The hook, of an old scene's node or of the new one's, that asks for the second load.
        std::function<void()> Meddler::* hook;
        LoadSceneMode mode;
        bool async;
    };
    for (const auto& [what, hook, mode, async] :
         {Case{"additive, from a destroy hook", &Meddler::destroy, LoadSceneMode::Additive, false},
          Case{"additive, from a creation hook", &Meddler::enable, LoadSceneMode::Additive, false},
          Case{"single and asynchronous, from a destroy hook", &Meddler::destroy, LoadSceneMode::Single, true},
          Case{"single, from a creation hook", &Meddler::enable, LoadSceneMode::Single, false}}) {
        World world;
        const auto ask = [mode, async] {
            if (async) {
                SceneList().LoadAsync("side", mode);
            } else {
                SceneList().Load("side", mode);
            }
        };
        SceneList().Register("one", [&](Scene& scene) {
            Meddler& meddler = scene.AddRoot("old").Add<Meddler>();
            // Only one of the two scenes gets the second request: the old one for a destroy hook,
            // the new one for a creation hook.
            if (hook == &Meddler::destroy) meddler.destroy = ask;
        });
        SceneList().Register("two", [&](Scene& scene) {
            Meddler& meddler = scene.AddRoot("new").Add<Meddler>();
            // The hook is set after Add, so this relies on OnEnable running later than that.
            if (hook == &Meddler::enable) meddler.enable = ask;
            // Added after the meddling node, so that the count of two roots below shows that the
            // whole scene was built.
            scene.AddRoot("after");
        });
        SceneList().Register("side", [](Scene& scene) { scene.AddRoot("side"); });
        SceneList().Load("one");
        try {
            SceneList().Load("two");
            // Reached only if Load has not thrown, which is right for an asynchronous request
            // alone: it waits, where an immediate one is refused.
            EXPECT_TRUE(async) << what << ": refused";
        } catch (const std::logic_error& error) {
            EXPECT_FALSE(async) << what;
            EXPECT_THAT(error.what(), HasSubstr("\"side\" was not loaded: \"two\" was loading")) << what;
        }
        EXPECT_EQ(SceneList().Active().Name(), "two") << what;
        EXPECT_EQ(SceneList().Active().Roots().size(), 2u) << what << ": the outer load has completed";
        EXPECT_EQ(SceneList().Find("side"), nullptr) << what;
        while (SceneList().IsLoading()) world.Step(0.02f);
        // The waiting load is a single one, so once it is done "side" has taken the place of
        // "two". In the refused cases nothing is left to load and "two" stays.
        EXPECT_EQ(SceneList().Active().Name(), async ? "side" : "two") << what << ": and the second one after it";
    }
}

TEST(NodesAtTheWorldsEnd, LoadsAndNewNodesAreRefusedAndEveryNodeIsDestroyedOnce) {
    /// A node kept across scenes, with a witness.
    const auto keep = [](const char* name) -> Meddler& {
        Node& node = Node::Create(name);
        node.KeepAcrossScenes();
        node.Add<Witness>();
        return node.Add<Meddler>();
    };
    struct Case {
        const char* what;
        /// Readies the nodes whose hooks meddle, beside the first scene.
        std::function<void(Scene& first)> ready;
        // Whether the case must write exactly one line saying that something was refused while the
        // world ends; otherwise it must write none.
        bool refused = true;
    };
    const Case cases[] = {
        {"an additive load from a scene's node, with two scenes loaded",
         [](Scene& first) {
             first.AddRoot("meddler").Add<Meddler>().destroy = [] {
                 SceneList().Load("extra", LoadSceneMode::Additive);
             };
         }},
        {"a single load from a node kept across scenes",
         [&keep](Scene&) { keep("keeper").destroy = [] { SceneList().Load("extra"); }; }},
        {"an asynchronous load from a node kept across scenes",
         [&keep](Scene&) { keep("keeper").destroy = [] { SceneList().LoadAsync("extra"); }; }},
        {"a node made by a node kept across scenes",
         [&keep](Scene&) { keep("keeper").destroy = [] { Node::Create("made").Add<Witness>(); }; }},
        {"a node that makes one like itself",
         [](Scene& first) {
             Node& breeder = first.AddRoot("breeder");
             breeder.Add<Breeder>();
             breeder.Add<Witness>();
         }},
        {"a node moved into a scene that has been cleared",
         [&keep](Scene&) {
             Meddler& keeper = keep("keeper");
             Node& moved = keeper.GetNode().AddChild("moved");
             moved.Add<Witness>();
             // Moving a node is allowed even this late. The moved node must still get its disable
             // and destroy once, although its new scene has been cleared already.
             keeper.destroy = [&moved] { moved.MoveToScene(SceneList().Active()); };
         },
         false},
    };
    for (const Case& tried : cases) {
        std::vector<std::string> lines;
        const console::Capture capture([&lines](auto, std::string_view line) { lines.emplace_back(line); });
        // The count is static and would otherwise carry over from the case before.
        Breeder::made = 0;
        {
            World world;
            for (const char* name : {"first", "second", "extra"}) {
                SceneList().Register(
                    name, [name](Scene& scene) { scene.AddRoot(std::string(name) + " witness").Add<Witness>(); });
            }
            // The nodes are readied before the second scene is loaded beside the first, so two
            // scenes stand when the world ends.
            tried.ready(*SceneList().Load("first"));
            SceneList().Load("second", LoadSceneMode::Additive);
        }
        ExpectEachHookOnce(lines, tried.what);
        EXPECT_LT(Breeder::made, Breeder::kBound) << tried.what << ": the world's end has ended";
        // For the breeder this means that its first attempt is refused and no further one follows:
        // made ends at 1, far below the bound.
        EXPECT_EQ(std::ranges::count_if(
                      lines, [](const auto& line) { return line.find("while the world ends") != std::string::npos; }),
                  tried.refused ? 1 : 0)
            << tried.what;
    }
}

TEST_F(Nodes, ANodeOutsideAnyTreeIsDestroyedOrRefusesToMove) {
    Node& elsewhere = Node::Create("elsewhere");
    struct Case {
        const char* what;
        std::function<void(Node&)> act;
        /// Or else it works.
        bool refused;
    };
    for (const auto& [what, act, refused] :
         {Case{"destroyed", [](Node& node) { node.DestroyNow(); }, false},
          Case{"given a parent", [&elsewhere](Node& node) { node.SetParent(&elsewhere); }, true},
          Case{"moved to the top of its scene", [](Node& node) { node.SetParent(nullptr); }, true},
          Case{"made its parent's first child", [](Node& node) { node.SetAsFirstSibling(); }, true},
          Case{"made its parent's last child", [](Node& node) { node.SetAsLastSibling(); }, true}}) {
        // The pointer owns this node, which is in no scene and has no parent. DestroyNow must run
        // its hooks and end its references but leave the memory to the pointer.
        const auto alone = std::make_unique<Node>();
        alone->name = "alone";
        alone->Add<Witness>();
        Take();
        if (refused) {
            // The refusal must come before anything changes: no hook has run and there is still no
            // parent.
            EXPECT_THROW(act(*alone), std::logic_error) << what;
            EXPECT_THAT(Take(), IsEmpty()) << what;
            EXPECT_EQ(alone->Parent(), nullptr) << what;
        } else {
            const Ref<Node> ref = alone.get();
            act(*alone);
            EXPECT_THAT(Take(), ElementsAre("alone disable", "alone destroy")) << what;
            EXPECT_FALSE(ref) << what;
        }
    }
    // A top-level node that has been destroyed has left its tree too, and is let be.
    Node& destroyed = Node::Create("destroyed");
    destroyed.DestroyNow();
    // Unlike the node that was never in a tree, a destroyed one does not throw here. Both calls do
    // nothing, and "elsewhere" gains no child.
    destroyed.SetAsFirstSibling();
    destroyed.SetParent(&elsewhere);
    EXPECT_EQ(elsewhere.ChildCount(), 0);
}

TEST_F(Nodes, AComponentThatALaterOneWakesWhileStartingStillStarts) {
    Node& sleeper = Node::Create("sleeper");
    sleeper.Add<Witness>();
    sleeper.SetActive(false);
    // The sleeper is woken in the middle of the starts, by a node made after it. It must not be
    // passed over: its start still comes before its first update, and the two steps give it one
    // update.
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
    // The place in the world is kept by working out a new local one. Backwards: (-2, 1) scaled by
    // (-2, 2) is (4, 2), turned by 90 degrees is (-2, 4), and moved by (3, 1) is (1, 5).
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(-2, 1, 0)), 1e-5f);
    // The direction is meant in the world, so the parent's turn and mirroring have to be undone
    // for it.
    child.PointUp({1, 0});
    EXPECT_LT(glm::distance(Normalized(child.WorldMatrix().yAxis), Vec2(1, 0)), 1e-5f);
    // A node cannot go under its own descendant, as that would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(Nodes, APlaceFollowsEveryChangeOfParentAndIsNotInheritedByTheNextNode) {
    Node& parent = Node::Create("parent");
    parent.LocalPosition() = {10, 0, 2};
    parent.LocalScale() = {2, 2, 1};
    Node& child = parent.AddChild("child");
    child.LocalPosition() = {1, 1, 1};
    // The parent's scale applies to the child's place before the shift: 10 + 2 * 1 is 12, 0 + 2 *
    // 1 is 2, and 2 + 1 * 1 is 3.
    EXPECT_EQ(child.Position(), Vec3(12, 2, 3));
    // Written through a reference, with no setter to take note of it, and the child's place must
    // follow all the same.
    parent.LocalPosition().x = 20;
    EXPECT_EQ(child.Position(), Vec3(22, 2, 3));
    EXPECT_EQ(child.WorldMatrix().xAxis, Vec2(2, 0));

    child.SetParent(nullptr);
    EXPECT_EQ(child.Position(), Vec3(22, 2, 3));
    parent.LocalPosition().x = 30;
    EXPECT_EQ(child.Position(), Vec3(22, 2, 3));

    child.SetParent(&parent, false);
    // With false the local numbers stay as they are, here (22, 2, 3) from the time at the top
    // level, and the place changes: 30 + 2 * 22, 2 * 2 and 2 + 3.
    EXPECT_EQ(child.Position(), Vec3(30 + 44, 4, 5));
    child.SetPosition({0, 0, 0});
    // The reverse sum: (0 - 30) / 2 is -15, and (0 - 2) / 1 is -2.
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
    // Leaving the keeper does not end the keeping: this node outlives the load below. The one
    // moved into a scene goes with that scene.
    detached->SetParent(nullptr);
    moved->MoveToScene(*one);
    const Ref<Scene> beside = SceneList().Load(1, LoadSceneMode::Additive);
    EXPECT_EQ(&SceneList().Active(), one);

    const auto load = SceneList().LoadAsync("two");
    // The old scenes stay until the load is complete, and each step must bring it further. The
    // assertion leaves the test if progress stalls, so the loop cannot run forever.
    for (float last = 0; load->progress < 1; last = load->progress) {
        EXPECT_TRUE(one && moved);
        Step();
        ASSERT_GT(load->progress, last);
    }
    EXPECT_EQ(SceneList().Active().Roots().front()->name, "second");
    EXPECT_TRUE(keeper && detached);
    EXPECT_FALSE(one || beside || moved);
    EXPECT_THAT(Take(), IsEmpty());

    // An unknown name gives null and one console line that names it, not an exception.
    EXPECT_EQ(SceneList().LoadAsync("three"), nullptr);
    EXPECT_THAT(Take(), ElementsAre(HasSubstr("three")));
}

TEST_F(Nodes, OnlyWebAddressesAreOpened) {
    world.OpenAddress("file:///etc/passwd");
    world.OpenAddress("https://example.org");
    // The refused address is named in one line, and the accepted one leaves none.
    EXPECT_THAT(Take(), ElementsAre(HasSubstr("file:///etc/passwd")));
}

}  // namespace
