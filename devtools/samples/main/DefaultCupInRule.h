/*
 * Ends the sample game by time alone: a one-shot timer is the clear event, and the priority is a
 * plain public flag, off until set from outside.
 */
#pragma once

#include "devtools/samples/main/IRule.h"
#include "platform/engine/objects/Component.h"
#include "platform/rx/observables/Timer.h"
#include "platform/rx/operators/AsUnitObservable.h"

namespace Tutorial::Step2_Main_functions::GameSequence::Rule {

// Clears the game 1 s after its stream is subscribed.
class DefaultCupInRule : public engine::Component, public IRule {
public:
    bool PrioritizeFlag = false;

    bool Prioritize() const override { return PrioritizeFlag; }
    // Each call makes its own timer.
    rx::Observable<rx::Unit> ClearEvent() override { return rx::Timer(1.0).AsUnitObservable(); }
};

}  // namespace Tutorial::Step2_Main_functions::GameSequence::Rule
