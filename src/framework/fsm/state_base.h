#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "framework/fsm/state_machine.h"

namespace VelkFrame {

/// One behaviour of a state machine's owner. States are recycled, so `Init` sets up all that a state remembers.
class StateBase : public std::enable_shared_from_this<StateBase> {
public:
    virtual ~StateBase() = default;

    /// Once, when a machine first needs the state.
    virtual void Init(IStateMachineOwner* /*owner*/) {}
    /// When the machine stops. It parks the state, so an override calls this last.
    virtual void UnInit();
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}

    // The machine's shared store
    void AddShareData(std::string_view key, std::any value) { stateMachine->AddShareData(key, std::move(value)); }
    void RemoveData(std::string_view key) { stateMachine->RemoveShareData(key); }
    bool ContainsData(std::string_view key) const { return stateMachine->ContainsShareData(key); }
    template <class T>
    bool TryGetShareData(std::string_view key, T& data) const {
        return stateMachine->TryGetShareData(key, data);
    }

protected:
    StateMachine* stateMachine = nullptr;

private:
    friend class StateMachine;
};

}  // namespace VelkFrame
