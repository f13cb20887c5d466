/*
 * Covers delegates, per-frame listeners, coroutines, array comparison and scene loading. Tests
 * advance the engine with Step and compare what was recorded in local strings, counters and
 * vectors with the expected sequence. Listeners and routines are registered through MonoSystem,
 * which runs them during those steps, and scene loads report through both a callback and events.
 * Recording lambdas capture locals by reference, so those locals must outlive the steps that call
 * them.
 */
#include <cstdint>

#include "engine/core/scenes.h"
#include "engine/time/clock.h"
#include "framework/dispatch/coroutine_tool.h"
#include "framework/dispatch/mono_system.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "framework/event/event_system.h"
#include "framework/framework_fixture.h"
#include "framework/scene/scene_system.h"

namespace VelkFrame {
namespace {

using DispatchTest = FrameworkTest;
using SceneTest = FrameworkTest;

// Counts through a pointer, so the tally can still be read after the component is destroyed. The
// pointer has to be set before Up or Down runs.
struct Counter : engine::Component {
    void Up() { ++*count; }
    void Down() const { --*count; }
    int* count = nullptr;
};

// Takes the wait by value, which keeps a copy in the coroutine's own frame; a reference could
// dangle once the caller's temporary is gone.
engine::Routine WaitOn(engine::Wait wait) {
    co_await wait;
}

TEST_F(DispatchTest, DelegatesAreEqualForTheSameFunctionOnTheSameObject) {
    Counter& a = engine::Node::Create("A").Add<Counter>();
    Counter& b = engine::Node::Create("B").Add<Counter>();
    const Delegate<> up = Bind<&Counter::Up>(&a);
    // Binds afresh, so equality has to come from the function and the object, not from sharing one
    // delegate.
    EXPECT_EQ(up, Delegate<>(Bind<&Counter::Up>(&a)));
    EXPECT_NE(up, Delegate<>(Bind<&Counter::Up>(&b)));
    EXPECT_NE(up, Delegate<>(Bind<&Counter::Down>(&a)));

    int count = 0;
    a.count = &count;
    up();
    a.GetNode().Destroy();
    // Lets the destruction take effect before the delegate is called again.
    Step();
    up();
    EXPECT_EQ(count, 1) << "a destroyed component is not called";
}

TEST_F(DispatchTest, ListenersRunInTheirPhaseOncePerAddition) {
    std::string calls;
    // The letter is captured as wide as the reference, so that no padding lies between them.
    const auto note = [&calls](char letter) {
        return [&calls, code = std::intptr_t{letter}] { calls += static_cast<char>(code); };
    };
    MonoSystem::AddLateUpdateListener(note('l'));
    for (const char letter : {'a', 'b', 'a'}) MonoSystem::AddUpdateListener(note(letter));
    MonoSystem::AddFixedUpdateListener(note('f'));
    Step(1, 0.05f);
    // Two fixed steps fall into this frame, then come the updates in order of addition, and the
    // late update is last although it was added first.
    EXPECT_EQ(std::exchange(calls, {}), "ffabal");

    // Passes a newly made closure, which must match the stored one by its captures. One of the two
    // additions of 'a' goes, the later one, since "ab" remains and not "ba"; 'x' was never added
    // and changes nothing.
    MonoSystem::RemoveUpdateListener(note('a'));
    MonoSystem::RemoveUpdateListener(note('x'));
    MonoSystem::RemoveFixedUpdateListener(note('f'));
    MonoSystem::RemoveLateUpdateListener(note('l'));
    Step(1, 0.05f);
    EXPECT_EQ(calls, "ab");
}

TEST_F(DispatchTest, WaitsLastTheirFrames) {
    // Caps the count for a wait that does not end, such as scaled seconds at time scale 0.
    constexpr int kNever = 10;
    const struct {
        engine::Wait wait;
        float timeScale;
        int frames;
    } cases[] = {
        {CoroutineTool::WaitForFrames(), 1, 1},           {CoroutineTool::WaitForFrames(-3), 1, 0},
        {CoroutineTool::WaitForSeconds(0.5f), 1, 3},      {CoroutineTool::WaitForSeconds(0), 1, 0},
        {CoroutineTool::WaitForSeconds(0.5f), 0, kNever}, {CoroutineTool::WaitForSecondsRealtime(0.5f), 0, 3},
    };
    for (const auto& [wait, timeScale, expected] : cases) {
        engine::Time().timeScale = timeScale;
        Step(1, 0.2f);
        const engine::RoutineHandle handle = MonoSystem::Start_Coroutine(WaitOn(wait));
        int frames = 0;
        // With frames of 0.2 seconds, a wait of 0.5 is over after the third, at 0.6. A wait
        // expected to last 0 frames must have finished within the start call, so the loop body
        // does not run.
        for (; handle.IsRunning() && frames < kNever; ++frames) Step(1, 0.2f);
        EXPECT_EQ(frames, expected);
    }
}

TEST_F(DispatchTest, RoutinesStopByOwner) {
    // The three values are equal, so owners can be told apart by address alone.
    const int owner = 0, other = 0, stranger = 0;
    const auto forever = [] { return WaitOn(CoroutineTool::WaitForFrames(1000)); };
    MonoSystem::Start_Coroutine(&owner, WaitOn(CoroutineTool::WaitForFrames(0)));
    const auto first = MonoSystem::Start_Coroutine(&owner, forever());
    const auto second = MonoSystem::Start_Coroutine(&owner, forever());
    const auto others = MonoSystem::Start_Coroutine(&other, forever());
    const auto unfiled = MonoSystem::Start_Coroutine(forever());
    const auto running = [&] {
        return std::vector{first.IsRunning(), second.IsRunning(), others.IsRunning(), unfiled.IsRunning()};
    };

    LoadEmptyScene();
    // A valid handle is not enough: under an owner that did not start it, the routine keeps
    // running.
    MonoSystem::Stop_Coroutine(&stranger, first);
    EXPECT_THAT(running(), ElementsAre(true, true, true, true));
    MonoSystem::Stop_Coroutine(&owner, first);
    EXPECT_THAT(running(), ElementsAre(false, true, true, true));
    MonoSystem::StopAllCoroutine(&owner);
    EXPECT_THAT(running(), ElementsAre(false, false, true, true));
    // Without an owner the call also reaches routines filed under others and the one started
    // without an owner.
    MonoSystem::StopAllCoroutine();
    EXPECT_THAT(running(), ElementsAre(false, false, false, false));
}

TEST(ExtensionTest, ArraysAreEqualInTypeLengthAndElements) {
    const std::vector<int> ints{1, 2}, same{1, 2}, shorter{1}, different{1, 3};
    const std::vector<long> longs{1, 2};
    EXPECT_TRUE(VelkFrameExtension::ArraryEquals(ints, &same));
    // The values match, but the element type differs.
    EXPECT_FALSE(VelkFrameExtension::ArraryEquals(ints, &longs));
    // The last entry is a null pointer, which must compare as unequal.
    for (const auto* other : std::vector{&shorter, &different, decltype(&ints){}}) {
        EXPECT_FALSE(VelkFrameExtension::ArraryEquals(ints, other));
    }
}

TEST_F(SceneTest, ALoadReportsItsProgressAndThenItsEnd) {
    constexpr float kSucceeded = -1;
    engine::SceneList().Register("Field", [](engine::Scene&) {});
    std::vector<float> events, callbacks;
    EventSystem::AddEventListener("LoadingSceneProgress", [&events](float progress) { events.push_back(progress); });
    EventSystem::AddEventListener("LoadSceneSucceed", [&events] {
        EXPECT_EQ(engine::SceneList().Active().Name(), "Field");
        // The braces make a temporary from the constant. Passing the constant itself would bind it
        // to a reference, and the lambda would then have to capture it.
        events.push_back(float{kSucceeded});
    });

    for (const bool byName : {true, false}) {
        events.clear();
        callbacks.clear();
        const auto callback = [&callbacks](float progress) { callbacks.push_back(progress); };
        byName ? SceneSystem::LoadSceneAsync("Field", callback) : SceneSystem::LoadSceneAsync(0, callback);
        // When the call returns, a load by name has raised no event yet, while a load by index has
        // already reported 0.
        EXPECT_EQ(events, byName ? std::vector<float>() : std::vector{0.0f});
        Step(30);

        // Guards back() on an empty vector and demands at least one report before the final 1.
        ASSERT_GT(callbacks.size(), 1u);
        EXPECT_EQ(callbacks.back(), 1);
        // The success event was recorded as -1, so adding it here checks that events and callbacks
        // carried the same progress and that success came last, once.
        callbacks.push_back(kSucceeded);
        EXPECT_EQ(events, callbacks);
    }

    events.clear();
    // An unknown name ends in a log entry that contains it, with neither progress nor success
    // reported.
    SceneSystem::LoadSceneAsync("Nowhere");
    Step(30);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(Logged(), ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace VelkFrame
