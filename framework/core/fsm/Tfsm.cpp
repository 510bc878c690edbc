/*
 * Switches between keyed states so that a request made in the middle of a change or a start takes
 * over from the older one. Each change and each run takes a number from a counter before calling
 * out, and gives up if the counter has moved when the call returns.
 */
#include "framework/core/fsm/Tfsm.h"

#include "platform/engine/log/Debug.h"

namespace Dravo::Procedure {

void Tfsm::State::OnStart(lang::Object start, EndFunc end) {
    const std::uint64_t run = ++runs_;
    rx::Disposable subscription = sequence_.ExecuteAsObservable(std::move(start), std::move(end))
                                      .Subscribe([](const rx::Unit&) {}, [](std::exception_ptr) {});
    // Ended, or started again, from inside its own start: this run is no longer wanted.
    if (run != runs_) return;
    disposable_ = std::move(subscription);
}

void Tfsm::State::OnEnd() {
    // Outdates a run whose Subscribe is not back yet; its subscription is not in disposable_, so
    // Dispose alone would miss it.
    ++runs_;
    disposable_.Dispose();
}

void Tfsm::StateMachine::ChangeState(std::string key, std::shared_ptr<State> state, lang::Object start,
                                     EndFunc end) {
    if (CurrentState) CurrentState->OnEnd();
    // Copied, so the parameter keeps the state alive through OnStart even if a nested change
    // replaces CurrentState.
    CurrentState = state;
    Key = std::move(key);
    state->OnStart(std::move(start), std::move(end));
}

void Tfsm::Add(const std::string& key, std::shared_ptr<State> state) {
    _states.try_emplace(key, std::move(state));
}

void Tfsm::MakeChange(const EnumValue& value, lang::Object start, EndFunc end) {
    if (!CanChangeState) return;
    const auto it = _states.find(value.Name());
    if (it == _states.end()) {
        engine::Debug::LogError("no contains key : " + value.Name());
        return;
    }
    std::shared_ptr<State> state = it->second;
    const std::uint64_t change = ++changes_;
    _currentState.SetValue({value, state});
    // A CurrentState listener asked for another change, which has already been made.
    if (change != changes_) return;
    _stateMachine.ChangeState(value.Name(), state, std::move(start), std::move(end));
    // Set only after the start, so changes requested while the state starts still pass the check
    // above.
    if (state->AutoStopChangeState) CanChangeState = false;
}

bool Tfsm::IsCurrent(const std::string& key) const {
    // A removed state counts as not current, even while its run goes on.
    return _states.contains(key) && _stateMachine.Key && *_stateMachine.Key == key;
}

void Tfsm::Dispose() {
    for (auto& [key, state] : _states) state->Dispose();
}

}  // namespace Dravo::Procedure
