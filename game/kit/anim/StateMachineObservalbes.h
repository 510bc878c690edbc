#pragma once

#include <cstdint>

#include "platform/anim/Animator.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/rx/observables/Observable.h"
#include "platform/rx/subjects/Subject.h"

namespace Selvora::Scripts::Ui {

// An animator state's callbacks as streams, for whoever waits on the animation (the title, the
// heart gauge). Put it on a state or a state machine of the controller; find it with
// Animator::GetBehaviour. Each stream is hot and never ends: it lives with the animator's
// instance of the behaviour. The animator and the layer index are not passed on.
class StateMachineObservalbes : public anim::StateMachineBehaviour {
public:
    rx::Observable<anim::AnimatorStateInfo> OnStateEnterObservable() const { return enter_.AsObservable(); }
    rx::Observable<anim::AnimatorStateInfo> OnStateExitObservable() const { return exit_.AsObservable(); }
    rx::Observable<std::int32_t> OnStateMachineEnterObservable() const { return machineEnter_.AsObservable(); }
    rx::Observable<std::int32_t> OnStateMachineExitObservable() const { return machineExit_.AsObservable(); }
    rx::Observable<anim::AnimatorStateInfo> OnStateMoveObservable() const { return move_.AsObservable(); }
    rx::Observable<anim::AnimatorStateInfo> OnStateUpdateObservable() const { return update_.AsObservable(); }
    rx::Observable<anim::AnimatorStateInfo> OnStateIKObservable() const { return ik_.AsObservable(); }

    void OnStateEnter(anim::Animator&, const anim::AnimatorStateInfo& stateInfo, int) override {
        enter_.OnNext(stateInfo);
    }
    void OnStateUpdate(anim::Animator&, const anim::AnimatorStateInfo& stateInfo, int) override {
        update_.OnNext(stateInfo);
    }
    void OnStateExit(anim::Animator&, const anim::AnimatorStateInfo& stateInfo, int) override {
        exit_.OnNext(stateInfo);
    }
    void OnStateMove(anim::Animator&, const anim::AnimatorStateInfo& stateInfo, int) override {
        move_.OnNext(stateInfo);
    }
    void OnStateIK(anim::Animator&, const anim::AnimatorStateInfo& stateInfo, int) override { ik_.OnNext(stateInfo); }
    void OnStateMachineEnter(anim::Animator&, std::int32_t stateMachinePathHash) override {
        machineEnter_.OnNext(stateMachinePathHash);
    }
    void OnStateMachineExit(anim::Animator&, std::int32_t stateMachinePathHash) override {
        machineExit_.OnNext(stateMachinePathHash);
    }

private:
    rx::Subject<anim::AnimatorStateInfo> enter_;
    rx::Subject<anim::AnimatorStateInfo> exit_;
    rx::Subject<std::int32_t> machineEnter_;
    rx::Subject<std::int32_t> machineExit_;
    rx::Subject<anim::AnimatorStateInfo> move_;
    rx::Subject<anim::AnimatorStateInfo> update_;
    rx::Subject<anim::AnimatorStateInfo> ik_;
};

}  // namespace Selvora::Scripts::Ui
