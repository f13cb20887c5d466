#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>

#include "engine/core/ordered_map.h"
#include "engine/core/string_map.h"
#include "framework/res/res_system.h"

namespace VelkFrame {

class StateBase;

/// Marks what owns a state machine.
class IStateMachineOwner {
public:
    virtual ~IStateMachineOwner() = default;
};

/// Keeps one state of each class that it has used, and gives the current one the frame dispatcher's calls.
/// Get one from `ResSystem::GetOrNew<StateMachine>()`.
class StateMachine : public std::enable_shared_from_this<StateMachine> {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    ~StateMachine();

    void Init(IStateMachineOwner* machineOwner, bool enableStateShareData = false);
    /// Also makes `T` current.
    template <class T>
    void Init(IStateMachineOwner* machineOwner, bool enableStateShareData = false) {
        Init(machineOwner, enableStateShareData);
        ChangeState<T>();
    }
    /// False when `T` is current already, unless `reCurrstate` asks to leave and enter it again.
    template <class T>
    bool ChangeState(bool reCurrstate = false) {
        const auto make = []() -> std::shared_ptr<StateBase> { return ResSystem::GetOrNew<T>(); };
        return ChangeState(typeid(T), make, reCurrstate);
    }
    /// Leaves the current state and releases all states. The shared store stays.
    void Stop();
    /// Stops, forgets everything, and parks the machine if a `shared_ptr` holds it.
    void Destory();
    /// Nothing while no state is current.
    std::optional<std::type_index> CurrStateType() const;

    // The shared store. Each of these throws `std::logic_error` when `Init` did not enable it.

    /// Throws `std::invalid_argument` for a key that is present.
    void AddShareData(std::string_view key, std::any value);
    bool RemoveShareData(std::string_view key);
    bool ContainsShareData(std::string_view key) { return SharedStore().contains(key); }
    /// An absent key gives false and an empty `data`; a value that is no `T` throws `std::bad_any_cast`.
    template <class T>
    bool TryGetShareData(std::string_view key, T& data) {
        const auto found = SharedStore().find(key);
        const bool present = found != SharedStore().end();
        data = present ? std::any_cast<T>(found->second) : T();
        return present;
    }
    void CleanShareData() { SharedStore().clear(); }

private:
    using StateMaker = std::shared_ptr<StateBase> (*)();

    bool ChangeState(std::type_index type, StateMaker make, bool reCurrstate);
    std::shared_ptr<StateBase> GetState(std::type_index type, StateMaker make);
    void LeaveCurrentState();
    void AddCallbacks();
    void RemoveCallbacks();
    template <void (StateBase::*Hook)()>
    void CallCurrentState();
    engine::StringMap<std::any>& SharedStore();

    std::shared_ptr<StateBase> currStateObj;
    IStateMachineOwner* owner = nullptr;
    engine::OrderedMap<std::type_index, std::shared_ptr<StateBase>> stateDic;
    std::optional<engine::StringMap<std::any>> stateShareDataDic;
};

}  // namespace VelkFrame
