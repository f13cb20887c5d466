/*
 * Switches an owner between pooled states and passes frame calls to the current one. A change runs
 * `Exit` on the old state, fetches or creates the new one, hooks the machine to the dispatcher and
 * runs `Enter`. The machine is hooked only while a state is current, and `CallCurrentState` relies
 * on that.
 */
#include "framework/fsm/state_machine.h"

#include <stdexcept>
#include <utility>

#include "framework/dispatch/velk_frame_extension.h"
#include "framework/fsm/state_base.h"

namespace VelkFrame {

// The listeners hold a plain pointer to this machine, so they must not outlive it.
StateMachine::~StateMachine() {
    RemoveCallbacks();
}

void StateMachine::Init(IStateMachineOwner* machineOwner, bool enableStateShareData) {
    owner = machineOwner;
    if (enableStateShareData) stateShareDataDic.emplace();
}

bool StateMachine::ChangeState(std::type_index type, StateMaker make, bool reCurrstate) {
    // With no current state the type is empty and equals no class, so the first change goes
    // through.
    if (CurrStateType() == type && !reCurrstate) return false;
    LeaveCurrentState();
    currStateObj = GetState(type, make);
    // Hooked before it is entered, because `Enter` may already change to another state.
    AddCallbacks();
    CallCurrentState<&StateBase::Enter>();
    return true;
}

void StateMachine::Stop() {
    LeaveCurrentState();
    // The map is emptied first, so a state that `UnInit` causes to be created lands in the new
    // map, not in the one being walked.
    for (const auto& [type, state] : std::exchange(stateDic, {})) state->UnInit();
}

void StateMachine::Destory() {
    // Comes before the reset, because `Exit` and `UnInit` may still use the shared store and the
    // owner.
    Stop();
    stateShareDataDic.reset();
    owner = nullptr;
    if (const std::shared_ptr<StateMachine> self = weak_from_this().lock()) VelkFrameExtension::ObjectPushPool(self);
}

std::optional<std::type_index> StateMachine::CurrStateType() const {
    if (!currStateObj) return std::nullopt;
    const StateBase& state = *currStateObj;
    return typeid(state);
}

void StateMachine::AddShareData(std::string_view key, std::any value) {
    if (!SharedStore().emplace(key, std::move(value)).second) {
        throw std::invalid_argument("the state machine already shares \"" + std::string(key) + "\"");
    }
}

bool StateMachine::RemoveShareData(std::string_view key) {
    return SharedStore().erase(std::string(key)) > 0;
}

std::shared_ptr<StateBase> StateMachine::GetState(std::type_index type, StateMaker make) {
    // A known state comes back without another `Init`, so it keeps its fields between visits until
    // the machine stops.
    if (const auto found = stateDic.find(type); found != stateDic.end()) return found->second;
    std::shared_ptr<StateBase> state = make();
    // Set before `Init`, which may already use the shared store through it.
    state->stateMachine = this;
    state->Init(owner);
    stateDic.insert(type, state);
    return state;
}

void StateMachine::LeaveCurrentState() {
    if (!currStateObj) return;
    CallCurrentState<&StateBase::Exit>();
    RemoveCallbacks();
    currStateObj = nullptr;
}

// The listeners name the machine, not the state, so each call goes to whichever state is current
// by then. If `Update` changes from A to B, `LateUpdate` of that frame already reaches B.
void StateMachine::AddCallbacks() {
    VelkFrameExtension::AddUpdate(this, Bind<&StateMachine::CallCurrentState<&StateBase::Update>>(this));
    VelkFrameExtension::AddLateUpdate(this, Bind<&StateMachine::CallCurrentState<&StateBase::LateUpdate>>(this));
    VelkFrameExtension::AddFixedUpdate(this, Bind<&StateMachine::CallCurrentState<&StateBase::FixedUpdate>>(this));
}

void StateMachine::RemoveCallbacks() {
    VelkFrameExtension::RemoveUpdate(this, Bind<&StateMachine::CallCurrentState<&StateBase::Update>>(this));
    VelkFrameExtension::RemoveLateUpdate(this, Bind<&StateMachine::CallCurrentState<&StateBase::LateUpdate>>(this));
    VelkFrameExtension::RemoveFixedUpdate(this, Bind<&StateMachine::CallCurrentState<&StateBase::FixedUpdate>>(this));
}

template <void (StateBase::*Hook)()>
void StateMachine::CallCurrentState() {
    // The copy keeps a state alive that stops its own machine.
    const std::shared_ptr<StateBase> state = currStateObj;
    (*state.*Hook)();
}

engine::StringMap<std::any>& StateMachine::SharedStore() {
    if (!stateShareDataDic) throw std::logic_error("the state machine was initialised without a shared store");
    return *stateShareDataDic;
}

}  // namespace VelkFrame
