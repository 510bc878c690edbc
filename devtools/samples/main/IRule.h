#pragma once

#include "platform/rx/Unit.h"
#include "platform/rx/observables/Observable.h"

namespace Tutorial::Step2_Main_functions::GameSequence::Rule {

// A clear rule of the sample game: its stream fires when the game is cleared.
class IRule {
public:
    virtual ~IRule() = default;
    virtual bool Prioritize() const = 0;
    virtual rx::Observable<rx::Unit> ClearEvent() = 0;
};

}  // namespace Tutorial::Step2_Main_functions::GameSequence::Rule
