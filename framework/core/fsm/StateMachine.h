#pragma once

#include "framework/core/fsm/State.h"

namespace Dravo::Procedure {

template <class T>
class StateMachine {
public:
    // Not owned: the states belong to the Fsm's StateList.
    State<T>* CurrentState = nullptr;

    void ChangeState(State<T>& state) {
        if (CurrentState != nullptr) CurrentState->OnEnd();
        CurrentState = &state;
        state.OnStart();
    }
    void Update() {
        if (CurrentState != nullptr) CurrentState->OnUpdate();
    }
};

}  // namespace Dravo::Procedure
