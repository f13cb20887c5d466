/*
 * Drives a StateMachine through frames with states that write down every hook they receive. The
 * fixture is also the machine's owner, and each Noting state casts the owner back to it, so all
 * states add to one string. Calls hands that string over and empties it, so each expectation
 * covers only what happened since the last one.
 */
#include "framework/dispatch/mono_system.h"
#include "framework/framework_fixture.h"
#include "framework/fsm/state_base.h"

namespace VelkFrame {
namespace {

class StateMachineTest : public FrameworkTest, public IStateMachineOwner {
public:
    std::string Calls() { return std::exchange(calls, {}); }

    std::string calls;
    std::shared_ptr<StateMachine> machine = ResSystem::GetOrNew<StateMachine>();
};

// States are told apart by their type, so the letter makes each one a class of its own as well as
// marking its notes.
template <char Name>
struct Noting : StateBase {
    void Init(IStateMachineOwner* owner) override {
        // The cast holds only while every machine that runs these states is owned by a
        // StateMachineTest.
        test = static_cast<StateMachineTest*>(owner);
        Note("init");
    }
    void UnInit() override {
        Note("uninit");
        StateBase::UnInit();
    }
    void Enter() override { Note("enter"); }
    void Exit() override { Note("exit"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void FixedUpdate() override { Note("fixed"); }
    void Note(const std::string& what) const { test->calls += what + Name + " "; }

    StateMachineTest* test = nullptr;
};
using A = Noting<'A'>;
using B = Noting<'B'>;

TEST_F(StateMachineTest, OnlyTheCurrentStateRunsAndStatesAreKept) {
    machine->Init<A>(this);
    // Changing to the state that is already current is refused and calls no hook. Passing true, as
    // further down, leaves and enters it again.
    EXPECT_FALSE(machine->ChangeState<A>());
    EXPECT_TRUE(machine->ChangeState<B>());
    // A frame of 0.03 s is long enough for one fixed update. The frames of 0.01 s in other tests
    // have none.
    Step(1, 0.03f);
    EXPECT_EQ(Calls(), "initA enterA exitA initB enterB fixedB updateB lateB ");

    machine->ChangeState<A>();
    machine->ChangeState<A>(true);
    EXPECT_EQ(Calls(), "exitB enterA exitA enterA ");
    EXPECT_EQ(machine->CurrStateType(), typeid(A));

    machine->Destory();
    Step();
    EXPECT_EQ(Calls(), "exitA uninitA uninitB ");
    EXPECT_FALSE(machine->CurrStateType());
    // Destroying the machine gives its states back to the pool, and the machine too, so the next
    // request gets the same one.
    EXPECT_TRUE(PoolSystem::GetObject<B>());
    EXPECT_EQ(ResSystem::GetOrNew<StateMachine>(), machine);
}

TEST_F(StateMachineTest, AStateMayPassOnFromEnter) {
    struct Passing : StateBase {
        // The change happens while Init is still entering the first state. B must end up as the
        // current state and be updated once per frame, not twice.
        void Enter() override { stateMachine->ChangeState<B>(); }
    };
    machine->Init<Passing>(this);
    Step(1, 0.01f);
    EXPECT_EQ(Calls(), "initB enterB updateB lateB ");
}

TEST_F(StateMachineTest, AMachineDroppedDuringAFrameIsNotCalledAgain) {
    const auto drop = [this] { machine = nullptr; };
    // Added before the machine starts, this listener runs first and drops the machine in the
    // middle of the same round of updates.
    MonoSystem::AddUpdateListener(drop);
    machine->Init<A>(this);
    Step(1, 0.01f);
    EXPECT_EQ(Calls(), "initA enterA ");
    // The one left is the drop listener; the machine has taken its own away.
    EXPECT_EQ(MonoSystem::ListenerCount(), 1u);
}

TEST_F(StateMachineTest, TheSharedStoreIsCheckedAndOutlastsStop) {
    // The second argument asks for the shared store. The later Init without it makes every use of
    // the store an error.
    machine->Init(this, true);
    machine->AddShareData("gold", 5);
    EXPECT_THROW(machine->AddShareData("gold", 6), std::invalid_argument);
    machine->Stop();

    int gold = 0;
    float wrong = 0;
    EXPECT_TRUE(machine->TryGetShareData("gold", gold));
    EXPECT_EQ(gold, 5);
    // A wrong type throws, while a missing key returns false and resets the output, here from 5 to
    // 0.
    EXPECT_THROW(machine->TryGetShareData("gold", wrong), std::bad_any_cast);
    EXPECT_TRUE(machine->RemoveShareData("gold"));
    EXPECT_FALSE(machine->TryGetShareData("gold", gold));
    EXPECT_EQ(gold, 0);

    machine->Destory();
    machine->Init(this);
    EXPECT_THROW(machine->ContainsShareData("gold"), std::logic_error);
}

}  // namespace
}  // namespace VelkFrame
