#pragma once

#include <cstdint>

#include "platform/anim/AnimatorStateInfo.h"

namespace anim {

class Animator;

// A script on a state or a sub-state machine of a controller. Each animator makes its own
// instances from the controller's factories and owns them until its controller changes or it is
// destroyed. A behaviour on a state machine also gets the state callbacks of every state inside it.
//
// Per animator step and layer, in order: on a transition the old state's exit, the exits of the
// sub-state machines left (innermost first), the enters of those entered (outermost first), the
// new state's enter; then the current state's update, its move (with root motion applied) and its
// IK (on a layer with the IK pass).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateMove(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateIK(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateMachineEnter(Animator& animator, std::int32_t stateMachinePathHash) {
        (void)animator, (void)stateMachinePathHash;
    }
    virtual void OnStateMachineExit(Animator& animator, std::int32_t stateMachinePathHash) {
        (void)animator, (void)stateMachinePathHash;
    }
};

}  // namespace anim
