#pragma once

#include "game/server/purchase/InitializeState.h"
#include "platform/lang/Exceptions.h"

namespace DravoExtarnal::Purchase {

// The store could not be initialised; the message is the state's name.
class InitializeFailureException : public lang::Exception {
public:
    explicit InitializeFailureException(InitializeState state);
    InitializeState State() const { return state_; }

private:
    InitializeState state_;
};

}  // namespace DravoExtarnal::Purchase
