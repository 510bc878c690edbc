#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/core/reflection/EnumValue.h"
#include "framework/core/sequence/Sequence.h"
#include "platform/lang/Object.h"
#include "platform/rx/disposables/Disposable.h"
#include "platform/rx/subjects/ReactiveProperty.h"

namespace Dravo::Procedure {

// A state machine whose states are named by the values of any named enumeration (the value's
// name is the key, so values of two enumerations with the same name meet) and each run a
// Sequence: entering a state runs its sequence, leaving it cancels the run.
//
// Changes may be requested from anywhere, also from the notices of a run (a state's Complete or
// Finaly, the machine's CurrentState) and while a state is starting: the latest request wins,
// and a state ended while it was starting has its run cancelled once that run's Subscribe is
// back.
class Tfsm {
public:
    using EndFunc = IExecuteSequence<lang::Object, lang::Object>::EndFunc;

    // One state: its sequence and the subscription of its current run.
    class State {
    public:
        explicit State(bool autoStopChangeState) : AutoStopChangeState(autoStopChangeState) {}
        ~State() { Dispose(); }
        State(const State&) = delete;
        State& operator=(const State&) = delete;

        // Where the state's work is registered.
        Procedure::Sequence<lang::Object, lang::Object>& Sequence() { return sequence_; }

        // Entering this state switches the machine's CanChangeState off.
        bool AutoStopChangeState;

        // Runs the sequence; its result and failures are left to the sequence's notices.
        void OnStart(lang::Object start, EndFunc end);
        // Cancels the current run; OnEnd and Dispose do the same.
        void OnEnd();
        void Dispose() { OnEnd(); }

    private:
        Procedure::Sequence<lang::Object, lang::Object> sequence_;
        rx::Disposable disposable_;
        std::uint64_t runs_ = 0;
    };

    // Which state runs.
    class StateMachine {
    public:
        std::shared_ptr<State> CurrentState;
        std::optional<std::string> Key;

        // Ends the current state, then starts `state` under `key`.
        void ChangeState(std::string key, std::shared_ptr<State> state, lang::Object start, EndFunc end);
    };

    // The pair (enumeration value, state) of the last accepted change.
    using Change = std::pair<EnumValue, std::shared_ptr<State>>;

    explicit Tfsm(std::string_view tfsmName) { (void)tfsmName; }
    ~Tfsm() { Dispose(); }
    Tfsm(const Tfsm&) = delete;
    Tfsm& operator=(const Tfsm&) = delete;

    // A name already registered keeps its first state.
    template <NamedEnum E>
    void AddState(E value, std::shared_ptr<State> state) {
        Add(EnumName(value), std::move(state));
    }
    // A running state keeps running.
    template <NamedEnum E>
    void RemoveState(E value) {
        _states.erase(EnumName(value));
    }
    // Ignored while CanChangeState is false; an unregistered name is logged as an error.
    template <NamedEnum E>
    void ChangeState(E state, lang::Object start, EndFunc end) {
        MakeChange(EnumValue::Of(state), std::move(start), std::move(end));
    }
    template <NamedEnum E>
    bool IsCurrentState(E state) const {
        return IsCurrent(EnumName(state));
    }

    // No value until the first accepted change; an equal pair is not told again.
    const rx::ReactiveProperty<Tfsm::Change>& CurrentState() const { return _currentState; }

    bool CanChangeState = true;

    // Cancels every registered state's run; registrations, CanChangeState and CurrentState stay.
    void Dispose();

private:
    void Add(const std::string& key, std::shared_ptr<State> state);
    void MakeChange(const EnumValue& value, lang::Object start, EndFunc end);
    bool IsCurrent(const std::string& key) const;

    std::map<std::string, std::shared_ptr<State>, std::less<>> _states;
    StateMachine _stateMachine;
    rx::ReactiveProperty<Tfsm::Change> _currentState;
    std::uint64_t changes_ = 0;
};

}  // namespace Dravo::Procedure
