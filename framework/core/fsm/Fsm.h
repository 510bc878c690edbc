#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/core/fsm/State.h"
#include "framework/core/fsm/StateMachine.h"
#include "platform/lang/Exceptions.h"

namespace Dravo::Procedure {

// A state machine driven by its owner, who calls Update (typically once per frame). The concrete
// machine fills StateList so that each enumeration value's number is the position of its state.
template <class TStateOwner, class TEnum>
requires std::is_enum_v<TEnum>
class Fsm {
public:
    virtual ~Fsm() = default;

    virtual void ChangeState(TEnum state) { StateMachine.ChangeState(At(state)); }
    virtual bool IsCurrentState(TEnum state) { return StateMachine.CurrentState == &At(state); }
    virtual void Update() { StateMachine.Update(); }

    std::vector<std::unique_ptr<State<TStateOwner>>> StateList;
    Procedure::StateMachine<TStateOwner> StateMachine;

private:
    // A number that is no position of StateList is the list's own out-of-range error.
    State<TStateOwner>& At(TEnum state) const {
        const auto number = static_cast<std::underlying_type_t<TEnum>>(state);
        if (number < 0 || static_cast<std::size_t>(number) >= StateList.size() ||
            !StateList[static_cast<std::size_t>(number)])
            throw lang::ArgumentOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        return *StateList[static_cast<std::size_t>(number)];
    }
};

}  // namespace Dravo::Procedure
