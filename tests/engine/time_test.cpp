/*
 * Pins down in which frame routines, delayed calls and tweens run, and what ends them. A test
 * starts work on an actor, advances the world with Step, given a number of frames and the seconds
 * for each, and then reads counters, handles or logged lines. Work hangs on its node: deactivating
 * the node ends its routines but not its delayed calls, while destroying it ends both, and a tween
 * does not complete once its target is gone.
 */
#include "engine/engine_fixture.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Timing : public EngineFixture {
protected:
    // Stands before actor, which is initialised from it.
    Node& node = Node::Create("actor");
    Component& actor = node.Add<Component>();
};

// Both arguments come by value, so the coroutine frame owns them; a caller's temporaries are gone
// before the routine resumes. What a lambda captures by reference still has to outlive the wait.
Routine After(Wait wait, std::function<void()> act) {
    co_await wait;
    act();
}

// Acts before its first wait, thus once within StartRoutine itself.
Routine EveryFrame(std::function<void()> act) {
    for (;;) {
        act();
        co_await Wait::Frames();
    }
}

TEST_F(Timing, WaitsEndInTheRightFrame) {
    struct Case {
        Wait wait;
        float timeScale;
        int frames;
    };
    // Bounds the steps tried: a wait still running after nine counts as one that does not end.
    constexpr int never = 9;
    // Half a second in steps of 0.2 is over in the third, at 0.6. At scale 0 the waits for game
    // time and for fixed steps stand still, while those for frames, real time and the end of the
    // frame go on.
    for (const auto& [wait, timeScale, frames] : std::initializer_list<Case>{{Wait::Frames(0), 1, 0},
                                                                             {Wait::Frames(2), 0, 2},
                                                                             {Wait::Seconds(0.5f), 1, 3},
                                                                             {Wait::Seconds(0.5f), 0, never},
                                                                             {Wait::RealSeconds(0.5f), 0, 3},
                                                                             {Wait::FixedStep(), 1, 1},
                                                                             {Wait::FixedStep(), 0, never},
                                                                             {Wait::EndOfFrame(), 0, 1}}) {
        Time().timeScale = timeScale;
        Step(1, 0.2f);
        const RoutineHandle routine = actor.StartRoutine(After(wait, [] {}));
        int waited = 0;
        for (; routine.IsRunning() && waited < never; ++waited) Step(1, 0.2f);
        EXPECT_EQ(waited, frames) << static_cast<int>(wait.kind) << " at scale " << timeScale;
        // A wait that did not end must not run on into the next case.
        routine.Stop();
    }
}

Routine EveryEndOfFrame(int& count) {
    for (;;) {
        // Counts before it waits, so the count is one ahead of the frames that have ended.
        ++count;
        co_await Wait::EndOfFrame();
    }
}

TEST_F(Timing, TheRarePhasesServeEveryoneWhoWaitsInThemHoweverOthersEnd) {
    Node& other = Node::Create("other");
    Component& stranger = other.Add<Component>();
    int ends = 0;
    int steps = 0;
    const RoutineHandle each = actor.StartRoutine(EveryEndOfFrame(ends));
    stranger.StartRoutine(After(Wait::FixedStep(), [&] { ++steps; }));
    const RoutineHandle pooled = stranger.StartRoutine(After(Wait::FixedStep(), [&] { ++steps; }));
    stranger.StartRoutine(After(Wait::EndOfFrame(), [] {}));
    actor.StartRoutine(After(Wait::EndOfFrame(), [] {}));
    // Ends the stranger's three routines, and the reactivation below does not revive them. They
    // were started between the actor's two, which must be served as if nothing had happened.
    other.SetActive(false);
    other.SetActive(true);
    EXPECT_FALSE(pooled.IsRunning());
    Step(3, 0.03f);
    // One at the start and one for each of the three frames.
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(steps, 0);

    stranger.StartRoutine(After(Wait::FixedStep(), [&] { ++steps; }));
    each.Stop();
    Step(2, 0.03f);
    EXPECT_EQ(ends, 4);
    EXPECT_EQ(steps, 1);
    const RoutineHandle late = actor.StartRoutine(After(Wait::EndOfFrame(), [] {}));
    Step();
    EXPECT_FALSE(late.IsRunning());
}

TEST_F(Timing, ARoutineStartedEarlyInAFrameDoesNotRunTwiceInIt) {
    int runs = 0;
    // The inner routine starts in the fixed phase and acts at once. Its wait for a frame must not
    // be met later in this same frame, or there would be two runs.
    actor.StartRoutine(After(Wait::FixedStep(), [&] { actor.StartRoutine(EveryFrame([&] { ++runs; })); }));
    Step(1, 0.03f);
    EXPECT_EQ(runs, 1);
}

TEST_F(Timing, ARoutineEndsWhenItStopsItselfOrItsNodeIsPooledAndRetaken) {
    RoutineHandle self;
    // Destruction comes last, because the other two endings need the node.
    const std::vector<std::function<void()>> endings{[&] { self.Stop(); },
                                                     [&] {
                                                         node.SetActive(false);
                                                         node.SetActive(true);
                                                     },
                                                     [&] { node.DestroyNow(); }};
    for (const auto& end : endings) {
        int runs = 0;
        self = actor.StartRoutine(EveryFrame([&] {
            // The first run happens inside StartRoutine, before self is assigned. Only from the
            // second run on does the handle name this routine.
            if (++runs == 2) end();
        }));
        Step(4);
        EXPECT_EQ(runs, 2);
        EXPECT_FALSE(self.IsRunning());
    }
}

Routine Outer() {
    co_await After(Wait::Frames(), [] { console::Log("inner"); });
    console::Log("outer");
    co_await After(Wait::Frames(), [] { throw std::runtime_error("broken"); });
}

TEST_F(Timing, AnAwaitedRoutineHandsBackInTheSameFrameAndItsErrorsReachTheCaller) {
    actor.StartRoutine(Outer());
    Step();
    EXPECT_THAT(Take(), ElementsAre("inner", "outer"));
    EXPECT_THROW(Step(), std::runtime_error);
    // The error left through Step once; the broken routine is gone and does not throw again.
    EXPECT_NO_THROW(Step());
}

TEST_F(Timing, DelayedCallsFollowGameTimeAndOutlastDeactivationButNotDestruction) {
    actor.CallLater(0.05f, [] { console::Log("cancelled"); });
    actor.CancelCalls();
    actor.CallLater(0.05f, [this] {
        console::Log("due");
        node.DestroyNow();
    });
    // Has the same delay as the call before it, but that one destroys the node, which drops this
    // one.
    actor.CallLater(0.05f, [] { console::Log("too late"); });
    node.SetActive(false);
    Time().timeScale = 0;
    Step(5);
    Time().timeScale = 1;
    // The five steps at scale 0 used up none of the delay: two more fall short of 0.05 seconds and
    // the third reaches it.
    Step(2);
    EXPECT_THAT(Take(), IsEmpty());
    Step();
    EXPECT_THAT(Take(), ElementsAre("due"));
}

TEST_F(Timing, TweensEaseAndLoop) {
    struct Case {
        Ease ease;
        std::optional<Loop> loop;
        float seconds;
        float expected;
    };
    // The way is from 0 to 10 in one second. OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, thus
    // 7.5. Without a loop the value rests at 10. Yoyo at 1.25 is a quarter into its way back;
    // Incremental at 2.5 has two passes of 10 and half of a third.
    for (const auto& [ease, loop, seconds, expected] :
         std::initializer_list<Case>{{Ease::OutQuad, {}, 0.5f, 7.5f},
                                     {Ease::Linear, {}, 3, 10},
                                     {Ease::Linear, Loop::Yoyo, 1.25f, 7.5f},
                                     {Ease::Linear, Loop::Incremental, 2.5f, 25}}) {
        node.LocalPosition().y = 0;
        const Tween tween = TweenLocalMoveY(node, 10, 1).SetEase(ease);
        if (loop) tween.SetLoop(*loop);
        Step(1, seconds);
        EXPECT_FLOAT_EQ(node.LocalPosition().y, expected);
        // A looping tween would go on moving the node in the next case.
        KillTweens(node);
    }
    // Passes of no length would fit into a step without end, so such a tween has to finish in
    // spite of its loop.
    const Tween empty = TweenLocalMoveY(node, 1, 0).SetLoop(Loop::Incremental);
    Step();
    EXPECT_FALSE(empty.IsRunning());
}

TEST_F(Timing, TweensCompleteInOrderUnlessKilledOrTheirTargetDies) {
    Node& doomed = Node::Create("doomed");
    Tween killed;
    // All four tweens fall due in the first step of 0.03 and are handled in the order of their
    // start, not of their length. This callback therefore runs while the others are due, and must
    // still keep two of them from completing.
    TweenMoveY(node, 1, 0.02f).OnComplete([&] {
        console::Log("first");
        doomed.DestroyNow();
        killed.Kill();
    });
    TweenMoveY(doomed, 1, 0.01f).OnComplete([] { console::Log("dead"); });
    killed = TweenMoveY(node, 1, 0.01f).OnComplete([] { console::Log("killed"); });
    TweenMoveY(node, 1, 0.01f).OnComplete([] { console::Log("second"); });
    Step(2, 0.03f);
    EXPECT_THAT(Take(), ElementsAre("first", "second"));

    const Tween successor = TweenMoveY(node, 1, 1);
    // A handle to a tween already gone must not reach one started later.
    killed.Kill();
    EXPECT_TRUE(successor.IsRunning());
}

}  // namespace
